#include "host/files/dxf/DxfWriter.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/TextEncoding.h"
#include "host/files/dxf/ValueFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace host::dxf {

namespace {

class Writer {
public:
    // `flush` takes each full chunk of text; null keeps everything in the result.
    Writer(const DxfDocument& doc, std::function<void(std::string&)> flush)
        : doc_(doc), encoding_(doc.version(), doc.dwgCodePage()), flush_(std::move(flush))
    {}

    std::string run()
    {
        for (const Tag& t : doc_.comments)
            tag(t);
        for (const DxfSection& s : doc_.sections)
            section(s);
        tag(0, "EOF");
        if (flush_)
            flush_(out_);
        return std::move(out_);
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;

    void tag(int code, std::string_view value)
    {
        char digits[8];
        const int n = std::snprintf(digits, sizeof digits, "%3d\n", code);
        out_.append(digits, static_cast<std::size_t>(n));
        if (valueType(code) == ValueType::Text && TextEncoding::needsWork(value)) {
            if (!encoding_.encode(value, encoded_))
                throw DxfError(0, "group code " + std::to_string(code) + ": the text is not UTF-8");
            value = encoded_;
        }
        if (value.find_first_of("\r\n") != std::string_view::npos)
            throw DxfError(0, "group code " + std::to_string(code) + ": a line break inside a value");
        out_.append(value);
        out_.push_back('\n');
        if (flush_ && out_.size() >= kChunk)
            flush_(out_);
    }

    void tag(const Tag& t) { tag(t.code, t.value); }

    void object(const DxfObject& o)
    {
        tag(0, o.type);
        for (const Tag& t : o.tags)
            tag(t);
        for (const DxfObject& member : o.sequence)
            object(member);
    }

    void section(const DxfSection& s)
    {
        tag(0, "SECTION");
        tag(2, s.name);
        for (const HeaderVariable& v : s.variables)
            variable(v);
        for (const DxfTable& t : s.tables) {
            object(t.head);
            for (const DxfObject& e : t.entries)
                object(e);
            object(t.end);
        }
        for (const DxfBlock& b : s.blocks) {
            object(b.begin);
            for (const DxfObject& e : b.entities)
                object(e);
            object(b.end);
        }
        for (const DxfObject& o : s.objects)
            object(o);
        for (const Tag& t : s.rawTags)
            tag(t);
        tag(0, "ENDSEC");
    }

    void variable(const HeaderVariable& v)
    {
        tag(9, v.name);
        if (v.name == "$HANDSEED" && v.values.size() == 1 && v.values[0].asHandle() <= doc_.largestHandle()) {
            char buffer[32];
            tag(v.values[0].code, formatHandle(doc_.largestHandle() + 1, buffer));
            return;
        }
        for (const Tag& t : v.values)
            tag(t);
    }

    const DxfDocument& doc_;
    TextEncoding encoding_;
    std::function<void(std::string&)> flush_;
    std::string out_;
    std::string encoded_;
};

} // namespace

std::string writeDxf(const DxfDocument& doc) { return Writer(doc, nullptr).run(); }

void writeDxfFile(const DxfDocument& doc, const std::string& path)
{
    const std::string temporary = path + ".writing";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw DxfError(0, "cannot write " + temporary + ": " + std::strerror(errno));
    bool written = true;
    try {
        Writer(doc, [&](std::string& chunk) {
            written = written && std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
            chunk.clear();
        }).run();
    } catch (...) {
        std::fclose(file);
        std::remove(temporary.c_str());
        throw;
    }
    const int error = errno;
    if (std::fclose(file) != 0 || !written) {
        std::remove(temporary.c_str());
        throw DxfError(0, "cannot write " + temporary + ": " + std::strerror(written ? errno : error));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        std::remove(temporary.c_str());
        throw DxfError(0, "cannot replace " + path + ": " + std::strerror(renameError));
    }
}

} // namespace host::dxf
