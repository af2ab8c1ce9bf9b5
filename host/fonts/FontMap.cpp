#include "host/fonts/FontMap.h"

#include <algorithm>
#include <cctype>

namespace host::fonts {

namespace {

constexpr const char* kSans = "DejaVuSans.ttf";
constexpr const char* kSerif = "DejaVuSerif.ttf";
constexpr const char* kMono = "DejaVuSansMono.ttf";
constexpr const char* kCjk = "wqy-microhei.ttc";

struct Entry {
    const char* name;
    const char* latin;
};

// Names as compared: lower case, without a font file's extension.
constexpr Entry kTable[] = {
    {"arial", kSans},
    {"helvetica", kSans},
    {"tahoma", kSans},
    {"verdana", kSans},
    {"calibri", kSans},
    {"segoe ui", kSans},
    {"txt", kSans},
    {"simplex", kSans},
    {"romans", kSans},
    {"romand", kSans},
    {"isocp", kSans},
    {"isoct", kSans},
    {"complex", kSans},
    {"italic", kSans},
    {"gothic", kSans},
    {"times new roman", kSerif},
    {"georgia", kSerif},
    {"cambria", kSerif},
    {"romanc", kSerif},
    {"romant", kSerif},
    {"courier new", kMono},
    {"consolas", kMono},
    {"monotxt", kMono},
    {"\xE5\xAE\x8B\xE4\xBD\x93", kSans}, // 宋体
    {"simsun", kSans},
    {"\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93", kSans}, // 新宋体
    {"nsimsun", kSans},
    {"\xE9\xBB\x91\xE4\xBD\x93", kSans}, // 黑体
    {"simhei", kSans},
    {"\xE4\xBB\xBF\xE5\xAE\x8B", kSans}, // 仿宋
    {"fangsong", kSans},
    {"\xE6\xA5\xB7\xE4\xBD\x93", kSans}, // 楷体
    {"kaiti", kSans},
    {"\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91", kSans}, // 微软雅黑
    {"microsoft yahei", kSans},
    {"\xE9\x9A\xB6\xE4\xB9\xA6", kSans}, // 隶书
    {"lisu", kSans},
    {"\xE5\xB9\xBC\xE5\x9C\x86", kSans}, // 幼圆
    {"youyuan", kSans},
    {"gbcbig", kSans},
    {"hztxt", kSans},
    {"hzfs", kSans},
    {"chineset", kSans},
    {"hztxto", kSans},
    {"tssdchn", kSans},
};

std::string comparable(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // "@SimSun" is the vertical variant of a family.
    if (!name.empty() && name.front() == '@')
        name.erase(0, 1);
    for (const char* extension : {".shx", ".ttf", ".ttc", ".otf"}) {
        const std::string ext = extension;
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
            name.resize(name.size() - ext.size());
    }
    return name;
}

const Entry* find(const std::string& name)
{
    const std::string key = comparable(name);
    for (const Entry& e : kTable)
        if (key == e.name)
            return &e;
    return nullptr;
}

} // namespace

FontChoice chooseFonts(const std::string& fontName, const std::string& bigFontName)
{
    FontChoice choice{kSans, kCjk, false};
    if (const Entry* e = find(fontName)) {
        choice.latinFile = e->latin;
        choice.known = true;
    }
    // A big font only adds the CJK face, which every style has.
    if (!bigFontName.empty() && !find(bigFontName))
        choice.known = false;
    return choice;
}

bool isCjk(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF)       // Hangul Jamo
           || (c >= 0x2E80 && c <= 0x2FDF)    // radicals
           || (c >= 0x3000 && c <= 0x303F)    // CJK punctuation
           || (c >= 0x3040 && c <= 0x31FF)    // kana, bopomofo
           || (c >= 0x3200 && c <= 0x4DBF)    // enclosed, compatibility, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

} // namespace host::fonts
