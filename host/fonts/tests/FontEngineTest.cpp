#include "host/fonts/FontEngine.h"

#include "host/fonts/FontMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <gtest/gtest.h>

#include <cmath>

namespace host::fonts {
namespace {

const std::string kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kCjkPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const StyleFonts kStandard{"txt.shx", "gbcbig.shx"};

// FreeType's own measure, without the engine: advances of FT_Load_Char in font units, scaled so that the
// capital H (its outline's top) is `height` tall.
class FreeTypeMeasure {
public:
    explicit FreeTypeMeasure(const std::string& path)
    {
        EXPECT_EQ(FT_Init_FreeType(&library_), 0);
        EXPECT_EQ(FT_New_Face(library_, path.c_str(), 0, &face_), 0);
        EXPECT_EQ(FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE), 0);
        FT_BBox box;
        FT_Outline_Get_CBox(&face_->glyph->outline, &box);
        capHeight_ = static_cast<double>(box.yMax);
    }
    ~FreeTypeMeasure()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }

    double width(const std::u32string& text, double height, double widthFactor = 1.0) const
    {
        double units = 0;
        for (char32_t c : text) {
            EXPECT_EQ(FT_Load_Char(face_, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0);
            units += static_cast<double>(face_->glyph->advance.x);
        }
        return units * height / capHeight_ * widthFactor;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    double capHeight_ = 0;
};

class FontEngineTest : public ::testing::Test {
protected:
    FontEngine engine;
    FreeTypeMeasure latin{kLatinPath};
    FreeTypeMeasure cjk{kCjkPath};
};

TEST_F(FontEngineTest, WidthsAreFreeTypesOwn)
{
    struct Case {
        const char* name;
        std::string text;
        std::u32string latinPart;
        std::u32string cjkPart;
        double height;
        double widthFactor;
    };
    const Case cases[] = {
        {"Latin", "Elevation 12.5 m", U"Elevation 12.5 m", U"", 2.5, 1.0},
        {"CJK", "\xE5\x9C\x9F\xE6\x96\xB9\xE8\xAE\xA1\xE7\xAE\x97", U"", U"\u571F\u65B9\u8BA1\u7B97", 3.0, 1.0},
        {"mixed", "\xE9\xAB\x98\xE7\xA8\x8B 12.5m", U" 12.5m", U"\u9AD8\u7A0B", 1.0, 1.0},
        {"width factor", "AVWA", U"AVWA", U"", 2.0, 0.7},
        {"survey scale", "K1+250.000", U"K1+250.000", U"", 500.0, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextMeasure m = engine.measure(c.text, kStandard, c.height, c.widthFactor);
        const double expected =
            latin.width(c.latinPart, c.height, c.widthFactor) + cjk.width(c.cjkPart, c.height, c.widthFactor);
        EXPECT_NEAR(m.advance, expected, 1e-12 * expected);
        EXPECT_GT(m.advance, 0.0);
        EXPECT_EQ(m.missingGlyphs, 0);
        EXPECT_EQ(m.replacedBytes, 0);
    }
}

TEST_F(FontEngineTest, TextHeightIsTheHeightOfACapital)
{
    for (double height : {0.5, 2.5, 1000.0}) {
        const TextMeasure h = engine.measure("H", kStandard, height);
        EXPECT_NEAR(h.top, height, 1e-12 * height);
        EXPECT_NEAR(h.bottom, 0.0, 1e-12 * height);
        const TextMeasure g = engine.measure("gH", kStandard, height);
        EXPECT_LT(g.bottom, -0.1 * height) << "a descender goes below the baseline";
    }
    const TextMeasure small = engine.measure("Hg\xE9\xAB\x98", kStandard, 1.0);
    const TextMeasure large = engine.measure("Hg\xE9\xAB\x98", kStandard, 4.0);
    for (auto member :
         {&TextMeasure::advance, &TextMeasure::left, &TextMeasure::right, &TextMeasure::bottom, &TextMeasure::top})
        EXPECT_NEAR(large.*member, 4.0 * (small.*member), 1e-12);
}

TEST_F(FontEngineTest, WidthFactorStretchesOnlyAcross)
{
    const TextMeasure plain = engine.measure("Wide \xE5\xAE\xBD", kStandard, 2.0, 1.0);
    const TextMeasure wide = engine.measure("Wide \xE5\xAE\xBD", kStandard, 2.0, 1.5);
    EXPECT_NEAR(wide.advance, 1.5 * plain.advance, 1e-12);
    EXPECT_NEAR(wide.left, 1.5 * plain.left, 1e-12);
    EXPECT_NEAR(wide.right, 1.5 * plain.right, 1e-12);
    EXPECT_EQ(wide.top, plain.top);
    EXPECT_EQ(wide.bottom, plain.bottom);
}

TEST_F(FontEngineTest, EmptyBlankAndBrokenTexts)
{
    const TextMeasure empty = engine.measure("", kStandard, 2.5);
    EXPECT_EQ(empty.advance, 0.0);
    EXPECT_FALSE(empty.hasInk);

    const TextMeasure blanks = engine.measure("   ", kStandard, 2.5);
    EXPECT_NEAR(blanks.advance, latin.width(U"   ", 2.5), 1e-12);
    EXPECT_FALSE(blanks.hasInk);
    EXPECT_EQ(blanks.top, 0.0);

    // 高程 in GBK, as older drawings store it, measures as in UTF-8.
    const TextMeasure gbk = engine.measure("\xB8\xDF\xB3\xCC", kStandard, 2.5);
    const TextMeasure utf8 = engine.measure("\xE9\xAB\x98\xE7\xA8\x8B", kStandard, 2.5);
    EXPECT_EQ(gbk.advance, utf8.advance);
    EXPECT_EQ(gbk.replacedBytes, 0);

    const TextMeasure broken = engine.measure("A\xFF\xFE"
                                              "B",
                                              kStandard, 2.5);
    EXPECT_EQ(broken.replacedBytes, 2);
    EXPECT_GT(broken.advance, latin.width(U"AB", 2.5)) << "each stray byte is drawn as a replacement";

    const TextMeasure unknown = engine.measure("\xF0\x9D\x84\x9E", kStandard, 2.5); // a musical symbol
    EXPECT_EQ(unknown.missingGlyphs, 1);
    EXPECT_TRUE(unknown.hasInk) << "the missing-glyph box";

    EXPECT_THROW(engine.measure("A", kStandard, 0.0), FontError);
    EXPECT_THROW(engine.measure("A", kStandard, -1.0), FontError);
    EXPECT_THROW(engine.measure("A", kStandard, std::nan("")), FontError);
    EXPECT_THROW(engine.measure("A", kStandard, 1.0, 0.0), FontError);
}

TEST_F(FontEngineTest, OutlinesLieInTheInkBox)
{
    const std::string text = "O\xE5\x9C\x9F"
                             "8";
    const TextMeasure m = engine.measure(text, kStandard, 2.5, 0.8);
    const std::vector<PathCommand> path = engine.outlines(text, kStandard, 2.5, 0.8);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().verb, PathVerb::Move);
    int moves = 0;
    bool curves = false;
    const double slack = 1e-9;
    for (const PathCommand& c : path) {
        moves += c.verb == PathVerb::Move;
        curves = curves || c.verb == PathVerb::Conic || c.verb == PathVerb::Cubic;
        EXPECT_GE(c.x, m.left - slack);
        EXPECT_LE(c.x, m.right + slack);
        EXPECT_GE(c.y, m.bottom - slack);
        EXPECT_LE(c.y, m.top + slack);
    }
    EXPECT_GE(moves, 2 + 1 + 3) << "O has two contours, 8 three, the CJK glyph at least one";
    EXPECT_TRUE(curves);
    EXPECT_TRUE(engine.outlines("  ", kStandard, 1.0).empty());
}

TEST(FontMapTest, StyleNamesToFontFiles)
{
    struct Case {
        std::string font;
        std::string bigFont;
        const char* latin;
        bool known;
    };
    const Case cases[] = {
        {"txt.shx", "gbcbig.shx", "DejaVuSans.ttf", true},
        {"TXT", "", "DejaVuSans.ttf", true},
        {"\xE5\xAE\x8B\xE4\xBD\x93", "", "DejaVuSans.ttf", true}, // 宋体
        {"@SimSun", "", "DejaVuSans.ttf", true},
        {"Times New Roman", "", "DejaVuSerif.ttf", true},
        {"romanc.shx", "", "DejaVuSerif.ttf", true},
        {"Courier New", "", "DejaVuSansMono.ttf", true},
        {"simplex.shx", "nosuchbig.shx", "DejaVuSans.ttf", false},
        {"nosuchfont.shx", "", "DejaVuSans.ttf", false},
        {"", "", "DejaVuSans.ttf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        const FontChoice choice = chooseFonts(c.font, c.bigFont);
        EXPECT_EQ(choice.latinFile, c.latin);
        EXPECT_EQ(choice.cjkFile, "wqy-microhei.ttc");
        EXPECT_EQ(choice.known, c.known);
    }
    EXPECT_TRUE(isCjk(U'\u571F'));
    EXPECT_TRUE(isCjk(U'\uFF0C')) << "full-width comma";
    EXPECT_FALSE(isCjk(U'A'));
    EXPECT_FALSE(isCjk(U'\u00B0')) << "degree sign";
}

TEST(FontLocatorTest, MissingFontFilesAreAClearError)
{
    FontLocator nowhere({"/nonexistent/fonts"});
    EXPECT_EQ(nowhere.find("DejaVuSans.ttf"), "");
    FontEngine engine(nowhere);
    try {
        engine.measure("A", kStandard, 1.0);
        ADD_FAILURE() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("DejaVuSans.ttf not found in /nonexistent/fonts"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(FontLocator().find("DejaVuSans.ttf"), kLatinPath);
}

} // namespace
} // namespace host::fonts
