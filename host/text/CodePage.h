#pragma once
// Conversion between an 8-bit or double-byte code page ("GBK", "CP1252": names as the C library's iconv knows
// them) and UTF-8. One converter per code page; not to be shared between threads.

#include <functional>
#include <string>
#include <string_view>

namespace host::text {

class CodePage {
public:
    // Called for each character the code page cannot hold; appends its replacement (in the code page's bytes).
    using Unencodable = std::function<void(char32_t codePoint, std::string& out)>;

    explicit CodePage(const std::string& name);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // False when the C library does not know the code page; every conversion then fails.
    bool known() const;
    const std::string& name() const { return name_; }

    // False (out holding what was converted before) when the bytes are not well-formed in the code page.
    bool toUtf8(std::string_view bytes, std::string& out) const;
    // False when the input is not well-formed UTF-8. Characters the code page lacks go through `unencodable`.
    bool fromUtf8(std::string_view utf8, std::string& out, const Unencodable& unencodable) const;

private:
    std::string name_;
    void* decoder_;
    void* encoder_;
};

} // namespace host::text
