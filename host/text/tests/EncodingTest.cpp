#include "host/text/CodePage.h"
#include "host/text/Utf8.h"

#include <gtest/gtest.h>

namespace host::text {
namespace {

TEST(Utf8Test, WellFormedAndIllFormedSequences)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
        std::u32string codePoints; // of the valid ones
    };
    const Case cases[] = {
        {"empty", "", true, U""},
        {"ascii", "AB", true, U"AB"},
        {"two bytes", "\xC3\xA9", true, U"\u00E9"},
        {"three bytes", "\xE5\xAE\x8B", true, U"\u5B8B"},
        {"four bytes", "\xF0\x9F\x98\x80", true, U"\U0001F600"},
        {"overlong slash", "\xC0\xAF", false, U""},
        {"overlong three", "\xE0\x80\xAF", false, U""},
        {"surrogate", "\xED\xA0\x80", false, U""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, U""},
        {"cut short", "A\xE5\xAE", false, U""},
        {"lone continuation", "\x80", false, U""},
        {"gbk bytes", "\xCB\xCE\xCC\xE5", false, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid);
        std::u32string decoded;
        EXPECT_EQ(decodeUtf8(c.bytes, decoded), c.valid);
        if (c.valid) {
            EXPECT_EQ(decoded, c.codePoints);
            std::string encoded;
            for (char32_t cp : decoded)
                appendUtf8(encoded, cp);
            EXPECT_EQ(encoded, c.bytes);
        }
    }
}

TEST(Utf8Test, CodePointsThatCannotBeEncodedBecomeReplacementCharacter)
{
    std::string out;
    appendUtf8(out, 0xD800);
    appendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CodePageTest, ConvertsBothWays)
{
    struct Case {
        const char* codePage;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"CP936", "\xCB\xCE\xCC\xE5", "\xE5\xAE\x8B\xE4\xBD\x93"}, // 宋体
        {"CP936", "A\x80", "A\xE2\x82\xAC"},                       // the euro sign of code page 936
        {"CP1252", "caf\xE9", "caf\xC3\xA9"},
        {"CP932", "\x82\xA0", "\xE3\x81\x82"}, // hiragana a
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        CodePage page(c.codePage);
        ASSERT_TRUE(page.known());
        std::string utf8;
        EXPECT_TRUE(page.toUtf8(c.bytes, utf8));
        EXPECT_EQ(utf8, c.utf8);
        std::string bytes;
        EXPECT_TRUE(page.fromUtf8(c.utf8, bytes, [](char32_t, std::string&) { FAIL(); }));
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(CodePageTest, CharactersTheCodePageLacksGoThroughTheCallback)
{
    CodePage latin("CP1252");
    std::string out;
    std::u32string missing;
    // "a宋b": the CJK character has no place in code page 1252.
    EXPECT_TRUE(latin.fromUtf8("a\xE5\xAE\x8B"
                               "b",
                               out, [&](char32_t cp, std::string& o) {
                                   missing.push_back(cp);
                                   o += "?";
                               }));
    EXPECT_EQ(out, "a?b");
    EXPECT_EQ(missing, U"\u5B8B");
}

TEST(CodePageTest, RefusesMalformedInputAndUnknownCodePages)
{
    CodePage gbk("CP936");
    std::string out;
    EXPECT_FALSE(gbk.toUtf8("ab\xCB", out)) << "a lead byte without its trail byte";
    EXPECT_FALSE(gbk.fromUtf8("\xC0\xAF", out, [](char32_t, std::string&) {}));

    CodePage unknown("NO-SUCH-CODE-PAGE");
    EXPECT_FALSE(unknown.known());
    EXPECT_FALSE(unknown.toUtf8("abc", out));
}

} // namespace
} // namespace host::text
