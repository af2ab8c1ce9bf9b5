#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/TagReader.h"
#include "host/files/dxf/ValueFormat.h"
#include "host/files/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace host::dxf {
namespace {

std::vector<Tag> allTags(std::string_view text)
{
    TagReader reader(text);
    std::vector<Tag> tags;
    Tag t;
    while (reader.next(t))
        tags.push_back(t);
    return tags;
}

TEST(TagReaderTest, LineEndsMarksAndBlanks)
{
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"LF", "0\nLINE\n8\n0 \n"},
        {"CR LF", "0\r\nLINE\r\n8\r\n0 \r\n"},
        {"byte order mark", "\xEF\xBB\xBF"
                            "0\nLINE\n8\n0 \n"},
        {"blanks around codes", "  0 \nLINE\n\t8\t\n0 \n"},
        {"no line end at the end", "0\nLINE\n8\n0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Tag> tags = allTags(c.text);
        ASSERT_EQ(tags.size(), 2u);
        EXPECT_EQ(tags[0].code, 0);
        EXPECT_EQ(tags[0].value, "LINE");
        EXPECT_EQ(tags[0].line, 1u);
        EXPECT_EQ(tags[1].code, 8);
        EXPECT_EQ(tags[1].value, "0 ") << "a value keeps its blanks: they may be part of a text";
        EXPECT_EQ(tags[1].line, 3u);
    }
}

TEST(TagReaderTest, RefusesWhatIsNoGroupCode)
{
    const files::testing::ErrorCase cases[] = {
        {"odd number of lines", "0\nLINE\n8\n", 3, "no value line"},
        {"not a number", "0\nLINE\nx8\n0\n", 3, "expected a group code"},
        {"a real as code", "10.5\n1\n", 1, "expected a group code"},
        {"empty code line", "\n1\n", 1, "expected a group code"},
        {"negative code", "-1\nX\n", 1, "outside the range"},
        {"code too large", "2000\nX\n", 1, "outside the range"},
        {"code beyond int", "99999999999\nX\n", 1, "expected a group code"},
        {"binary DXF", "AutoCAD Binary DXF\r\n\x1a", 1, "binary DXF"},
    };
    for (const files::testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        files::testing::expectErrorAt<DxfError>([&] { allTags(c.text); }, c.line, c.message);
    }
}

TEST(TagTest, TypedValues)
{
    const Tag int16{70, 4, " -32768 "};
    EXPECT_EQ(int16.asInt16(), -32768);
    EXPECT_EQ((Tag{90, 4, "+2147483647"}).asInt32(), 2147483647);
    EXPECT_EQ((Tag{160, 4, "-9223372036854775808"}).asInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE((Tag{290, 4, "1"}).asBool());
    EXPECT_FALSE((Tag{290, 4, "0"}).asBool());
    EXPECT_EQ((Tag{10, 4, "  3500000.125"}).asReal(), 3500000.125);
    EXPECT_EQ((Tag{40, 4, "1.0E+20"}).asReal(), 1e20);
    EXPECT_EQ((Tag{5, 4, "1fA"}).asHandle(), 0x1FAu);
    EXPECT_EQ((Tag{5, 4, "FFFFFFFFFFFFFFFF"}).asHandle(), 0xFFFFFFFFFFFFFFFFu);
    std::vector<std::uint8_t> bytes;
    (Tag{310, 4, "00FFa1"}).appendBinary(bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x00, 0xFF, 0xA1}));
}

TEST(TagTest, ValuesThatAreNotWhatTheCodeNeeds)
{
    struct Case {
        const char* name;
        Tag tag;
        void (*read)(const Tag&);
    };
    const auto int16 = [](const Tag& t) { t.asInt16(); };
    const auto int32 = [](const Tag& t) { t.asInt32(); };
    const auto real = [](const Tag& t) { t.asReal(); };
    const auto handle = [](const Tag& t) { t.asHandle(); };
    const auto boolean = [](const Tag& t) { t.asBool(); };
    const auto binary = [](const Tag& t) {
        std::vector<std::uint8_t> b;
        t.appendBinary(b);
    };
    const Case cases[] = {
        {"word for an integer", {70, 7, "abc"}, int16},
        {"16-bit overflow", {70, 7, "32768"}, int16},
        {"real for an integer", {90, 7, "1.5"}, int32},
        {"empty integer", {90, 7, ""}, int32},
        {"word for a real", {10, 7, "x1.0"}, real},
        {"trailing garbage", {10, 7, "1.0abc"}, real},
        {"not finite", {10, 7, "nan"}, real},
        {"infinite", {40, 7, "inf"}, real},
        {"overflowing real", {40, 7, "1e999"}, real},
        {"handle with a non-hex digit", {5, 7, "1G"}, handle},
        {"handle of 17 digits", {5, 7, "10000000000000000"}, handle},
        {"empty handle", {330, 7, ""}, handle},
        {"boolean 2", {290, 7, "2"}, boolean},
        {"odd binary", {310, 7, "ABC"}, binary},
        {"binary non-hex", {310, 7, "ZZ"}, binary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line of the value, after its code.
        files::testing::expectErrorAt<DxfError>([&] { c.read(c.tag); }, 8, "group code " + std::to_string(c.tag.code));
    }
}

TEST(TagTest, CountsBeyondWhatFollowsAreRefused)
{
    const std::vector<Tag> tags = {{90, 10, "2"}, {10, 12, "0"}, {20, 14, "0"}, {10, 16, "1"}, {20, 18, "1"}};
    const TagSpan all(tags.data(), tags.data() + tags.size());
    EXPECT_EQ(checkedCount(tags[0], all.after(&tags[0]), 10), 2u);
    const std::vector<Tag> huge = {{90, 10, "2000000000"}, {10, 12, "0"}, {20, 14, "0"}};
    const TagSpan hugeSpan(huge.data(), huge.data() + huge.size());
    EXPECT_THROW(checkedCount(huge[0], hugeSpan.after(&huge[0]), 10), DxfError);
    const std::vector<Tag> negative = {{90, 10, "-1"}};
    EXPECT_THROW(checkedCount(negative[0], TagSpan(), 10), DxfError);
}

TEST(GroupCodeTest, RangesOfTheReference)
{
    const std::pair<int, ValueType> cases[] = {
        {0, ValueType::Text},      {5, ValueType::Handle},    {8, ValueType::Text},     {10, ValueType::Real},
        {39, ValueType::Real},     {50, ValueType::Real},     {62, ValueType::Int16},   {90, ValueType::Int32},
        {100, ValueType::Text},    {102, ValueType::Text},    {105, ValueType::Handle}, {140, ValueType::Real},
        {160, ValueType::Int64},   {210, ValueType::Real},    {280, ValueType::Int16},  {290, ValueType::Bool},
        {300, ValueType::Text},    {310, ValueType::Binary},  {330, ValueType::Handle}, {360, ValueType::Handle},
        {370, ValueType::Int16},   {390, ValueType::Handle},  {420, ValueType::Int32},  {440, ValueType::Int32},
        {460, ValueType::Real},    {480, ValueType::Handle},  {999, ValueType::Text},   {1000, ValueType::Text},
        {1004, ValueType::Binary}, {1005, ValueType::Handle}, {1010, ValueType::Real},  {1040, ValueType::Real},
        {1070, ValueType::Int16},  {1071, ValueType::Int32},
    };
    for (const auto& [code, type] : cases)
        EXPECT_EQ(valueType(code), type) << code;
}

// Writing gives the shortest text that reads back to the very same double, as a real.
TEST(ValueFormatTest, RealsReadBackExactly)
{
    std::vector<double> values = {
        0.0, -0.0, 1.0, 0.1, 1.0 / 3.0, 3500000.123456789, 5e5 + 1e-9, 1e-300, 4.9e-324, 1e22, 1.7976931348623157e308,
        -2.5};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> survey(-1e7, 1e7);
    for (int i = 0; i < 1000; ++i)
        values.push_back(survey(rng));
    for (int i = 0; i < 1000; ++i) {
        double d;
        const std::uint64_t bits = rng();
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            values.push_back(d);
    }
    for (double v : values) {
        char buffer[32];
        const std::string_view text = formatReal(v, buffer);
        const double back = Tag{10, 1, text}.asReal();
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
        EXPECT_NE(text.find_first_of(".e"), std::string_view::npos) << text;
    }
    char buffer[32];
    EXPECT_EQ(formatReal(0.1, buffer), "0.1");
    EXPECT_EQ(formatReal(2.0, buffer), "2.0");
    EXPECT_EQ(formatHandle(0x1FA, buffer), "1FA");
    EXPECT_EQ(formatHandle(0, buffer), "0");
}

} // namespace
} // namespace host::dxf
