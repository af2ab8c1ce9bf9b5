#include "host/text/CodePage.h"

#include "host/text/Utf8.h"

#include <iconv.h>

#include <cerrno>

namespace host::text {

namespace {

const auto kFailed = reinterpret_cast<iconv_t>(-1);

iconv_t handle(void* h) { return static_cast<iconv_t>(h); }

enum class Step { Done, Invalid, Unconvertible };

// Converts as much as iconv can; stops at the first byte it refuses. `in` is advanced past what was converted.
Step convert(iconv_t cd, std::string_view& in, std::string& out)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[1024];
    while (!in.empty()) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        in.remove_prefix(in.size() - srcLeft);
        if (r != static_cast<std::size_t>(-1))
            continue;
        if (error == E2BIG)
            continue;
        // EINVAL: a sequence cut short at the end of the input, as bad as an invalid one here.
        return error == EILSEQ ? Step::Unconvertible : Step::Invalid;
    }
    // Flush a shift state, for stateful code pages.
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return Step::Done;
}

} // namespace

CodePage::CodePage(const std::string& name)
    : name_(name), decoder_(iconv_open("UTF-8", name.c_str())), encoder_(iconv_open(name.c_str(), "UTF-8"))
{}

CodePage::~CodePage()
{
    if (handle(decoder_) != kFailed)
        iconv_close(handle(decoder_));
    if (handle(encoder_) != kFailed)
        iconv_close(handle(encoder_));
}

bool CodePage::known() const { return handle(decoder_) != kFailed && handle(encoder_) != kFailed; }

bool CodePage::toUtf8(std::string_view bytes, std::string& out) const
{
    out.clear();
    if (!known())
        return false;
    return convert(handle(decoder_), bytes, out) == Step::Done;
}

bool CodePage::fromUtf8(std::string_view utf8, std::string& out, const Unencodable& unencodable) const
{
    out.clear();
    if (!known() || !isValidUtf8(utf8))
        return false;
    for (;;) {
        const Step step = convert(handle(encoder_), utf8, out);
        if (step == Step::Done)
            return true;
        // The input is valid UTF-8, so iconv stopped at a character the code page lacks.
        std::size_t pos = 0;
        char32_t cp = 0;
        if (!nextCodePoint(utf8, pos, cp))
            return false;
        unencodable(cp, out);
        utf8.remove_prefix(pos);
    }
}

} // namespace host::text
