#include "host/database/Database.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/Append.h"
#include "host/entities/MText.h"
#include "host/entities/MTextContent.h"
#include "host/entities/Text.h"
#include "host/fonts/HostFontEngine.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using S = ErrorStatus;

fonts::TextMeasure measured(const std::string& text, double height, const fonts::StyleFonts& fonts = {"txt", ""})
{
    return fonts::hostFontEngine().measure(text, fonts, height);
}

Extents3d extentsOf(const Entity& entity)
{
    Extents3d box;
    EXPECT_EQ(entity.getGeomExtents(box), S::eOk);
    return box;
}

bool near(double a, double b, double tolerance = 1e-9) { return std::fabs(a - b) <= tolerance; }

// Every alignment puts the text's advance and its reference height at the alignment point, at the origin and at
// survey coordinates alike.
TEST(TextLayout, ModesPlaceTheInkAroundTheAlignmentPoint)
{
    const double h = 2.5;
    const fonts::TextMeasure m = measured("Hg", h);
    const double descent = fonts::hostFontEngine().descent({"txt", ""}, h);
    struct Case {
        int horizontal, vertical;
        double x, y; // where the baseline starts, relative to the alignment point
    } cases[] = {
        {0, 0, 0, 0},       {1, 0, -m.advance / 2, 0},      {2, 0, -m.advance, 0},
        {0, 1, 0, descent}, {1, 2, -m.advance / 2, -h / 2}, {2, 3, -m.advance, -h},
    };
    for (const Vector3d offset : {Vector3d(0, 0, 0), Vector3d(3.5e6, 5e5, 0)})
        for (const Case& c : cases) {
            const Point3d at = Point3d(10, 20, 0) + offset;
            Text text(Point3d(-7, -7, 0), "Hg", ObjectId(), h);
            text.setAlignmentPoint(at);
            if (c.horizontal == 0 && c.vertical == 0)
                text.setPosition(at);
            text.setHorizontalMode(c.horizontal);
            text.setVerticalMode(c.vertical);
            const Extents3d box = extentsOf(text);
            const double tolerance = 1e-9 * (1 + offset.length());
            EXPECT_TRUE(
                near(box.min.x, at.x + c.x + m.left, tolerance) && near(box.max.x, at.x + c.x + m.right, tolerance) &&
                near(box.min.y, at.y + c.y + m.bottom, tolerance) && near(box.max.y, at.y + c.y + m.top, tolerance))
                << "modes " << c.horizontal << "," << c.vertical << " at " << at.x;
        }
}

TEST(TextLayout, StyleFontsRotationAndEmptyTexts)
{
    Database db;
    ObjectId serif;
    {
        ObjectPtr<TextStyleTable> table;
        ASSERT_EQ(db.openObject(table, db.textStyleTableId(), OpenMode::Write), S::eOk);
        auto record = std::make_unique<TextStyleTableRecord>();
        record->setName("Serif");
        record->setFont("Times New Roman", false, false, 0, 0);
        ASSERT_EQ(table->add(record, serif), S::eOk);
    }
    // The style's typeface chooses the face: the same text measures as that face measures it.
    auto text = std::make_unique<Text>(Point3d(0, 0, 0), "Wide", serif, 1.0);
    ObjectId id;
    ASSERT_EQ(appendToModelSpace(db, text, id), S::eOk);
    {
        ObjectPtr<Text> stored;
        ASSERT_EQ(db.openObject(stored, id, OpenMode::Read), S::eOk);
        EXPECT_DOUBLE_EQ(stored->advance(), measured("Wide", 1.0, {"Times New Roman", ""}).advance);
        EXPECT_NE(stored->advance(), measured("Wide", 1.0).advance);
    }

    // A quarter turn stands the ink box up.
    const fonts::TextMeasure m = measured("Wide", 1.0);
    Text turned(Point3d(5, 5, 0), "Wide", ObjectId(), 1.0, kPi / 2);
    const Extents3d box = extentsOf(turned);
    EXPECT_TRUE(near(box.min.x, 5 - m.top) && near(box.max.x, 5 - m.bottom) && near(box.min.y, 5 + m.left) &&
                near(box.max.y, 5 + m.right));

    // Blanks and nothing have no ink: their extents are where the baseline starts.
    for (const char* blank : {"", "   "}) {
        const Extents3d none = extentsOf(Text(Point3d(3, 4, 0), blank));
        EXPECT_TRUE(isEqual(none.min, Point3d(3, 4, 0)) && isEqual(none.max, Point3d(3, 4, 0))) << '"' << blank << '"';
    }
}

TEST(MTextContent, FormattingCodesAreReadPast)
{
    struct Case {
        const char* contents;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"plain", {"plain"}},
        {"one\\Ptwo\\Pthree", {"one", "two", "three"}},
        {"{\\fArial|b1;bold} and {\\H2.5x;\\C1;red}", {"bold and red"}},
        {"\\Lunder\\l \\Oover\\o \\Kgone\\k", {"under over gone"}},
        {"a\\\\b \\{c\\}", {"a\\b {c}"}},
        {"1\\S1^2;\" pipe", {"11/2\" pipe"}},
        {"no\\~break", {"no\u00A0break"}},
        {"\\Xunknown \\Hnoend", {"\\Xunknown \\Hnoend"}},
        {"trailing\\", {"trailing\\"}},
        {"\xB5\xD8\xD0\xCE\\P1", {"\u5730\u5F62", "1"}}, // GBK comes out as UTF-8
        {"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mtextParagraphs(c.contents), c.paragraphs) << c.contents;
}

TEST(MTextContent, LinesBreakAtBlanksAndBetweenChineseCharacters)
{
    // Each character one unit wide: the breaking is seen apart from any font.
    const auto units = [](std::string_view text) {
        double n = 0;
        for (unsigned char c : text)
            n += (c & 0xC0) != 0x80 ? 1.0 : 0.0;
        return n;
    };
    struct Case {
        const char* paragraph;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa bb cc", 5, {"aa bb", "cc"}},
        {"aa bb cc", 8, {"aa bb cc"}},
        {"aa bb cc", 0, {"aa bb cc"}},
        {"toolongword x", 4, {"toolongword", "x"}},
        {"\u5730\u5F62\u5206\u6790", 3, {"\u5730\u5F62\u5206", "\u6790"}},
        {"ab\u5730\u5F62", 3, {"ab\u5730", "\u5F62"}},
        {"a    b", 2, {"a", "b"}},
        {"", 3, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breakLines(c.paragraph, c.width, units), c.lines) << c.paragraph << " in " << c.width;
}

// Attachments place the block of lines around the location: its lines left, centred or right of it, the first
// line's top, the middle of the block, or the last baseline on it.
TEST(MTextLayout, AttachmentsPlaceTheBlock)
{
    const double h = 2.0;
    const double spacing = kMTextLineSpacing * h;
    const double block = h + spacing; // two lines
    const fonts::TextMeasure first = measured("First", h), second = measured("2nd", h);
    for (int attachment = MText::kTopLeft; attachment <= MText::kBottomRight; ++attachment) {
        MText text(Point3d(100, 50, 0), "First\\P2nd", ObjectId(), h);
        ASSERT_EQ(text.setAttachment(attachment), S::eOk);
        const std::vector<TextRun> runs = text.layout();
        ASSERT_EQ(runs.size(), 2u);
        const int row = (attachment - 1) / 3, column = (attachment - 1) % 3;
        const double baseline = row == 0 ? 50 - h : row == 1 ? 50 + block / 2 - h : 50 + spacing;
        const double factor = column / 2.0; // 0 left, 1/2 centre, 1 right
        EXPECT_TRUE(near(runs[0].origin.x, 100 - factor * first.advance) && near(runs[0].origin.y, baseline))
            << "attachment " << attachment;
        EXPECT_TRUE(near(runs[1].origin.x, 100 - factor * second.advance) && near(runs[1].origin.y, baseline - spacing))
            << "attachment " << attachment;
        Extents3d expected;
        expected.add(runs[0].inkExtents());
        expected.add(runs[1].inkExtents());
        const Extents3d box = extentsOf(text);
        EXPECT_TRUE(isEqual(box.min, expected.min) && isEqual(box.max, expected.max));
    }
}

TEST(MTextLayout, WidthBreaksLinesAndSettersRefuseBadValues)
{
    MText text(Point3d(0, 0, 0), "alpha beta gamma", ObjectId(), 1.0);
    EXPECT_EQ(text.layout().size(), 1u);
    ASSERT_EQ(text.setWidth(measured("alpha beta", 1.0).advance + 1e-9), S::eOk);
    const std::vector<TextRun> runs = text.layout();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "alpha beta");
    EXPECT_EQ(runs[1].text, "gamma");
    for (const TextRun& run : runs)
        EXPECT_LE(run.measure.advance, text.width());

    const double nan = std::nan("");
    const double width = text.width();
    EXPECT_EQ(text.setWidth(-1), S::eInvalidInput);
    EXPECT_EQ(text.setWidth(nan), S::eGeometryOutOfRange);
    EXPECT_EQ(text.setTextHeight(0), S::eInvalidInput);
    EXPECT_EQ(text.setTextHeight(HUGE_VAL), S::eGeometryOutOfRange);
    EXPECT_EQ(text.setAttachment(0), S::eInvalidInput);
    EXPECT_EQ(text.setAttachment(10), S::eInvalidInput);
    EXPECT_EQ(text.setLocation({nan, 0, 0}), S::eGeometryOutOfRange);
    EXPECT_EQ(text.setRotation(HUGE_VAL), S::eGeometryOutOfRange);
    EXPECT_EQ(text.setNormal({0, 0, 0}), S::eInvalidInput);
    EXPECT_EQ(text.setLineSpacingFactor(10), S::eInvalidInput);
    EXPECT_EQ(text.width(), width);
    EXPECT_EQ(text.attachment(), MText::kTopLeft);

    // A uniform scaling about the origin scales location, height and width; a stretch is refused.
    ASSERT_EQ(text.transformBy(Matrix3d::scaling(2.0)), S::eOk);
    EXPECT_DOUBLE_EQ(text.textHeight(), 2.0);
    EXPECT_EQ(text.layout().size(), 2u);
    Matrix3d stretch = Matrix3d::identity();
    stretch(0, 0) = 3.0;
    EXPECT_EQ(text.transformBy(stretch), S::eCannotScaleNonUniformly);
}

TEST(MTextLayout, AppendedTextTakesTheStandardStyleAndEmptyContentsKeepTheirPlace)
{
    Database db;
    auto text = std::make_unique<MText>(Point3d(1, 2, 0), "");
    ObjectId id;
    ASSERT_EQ(appendToModelSpace(db, text, id), S::eOk);
    ObjectPtr<MText> stored;
    ASSERT_EQ(db.openObject(stored, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(stored->textStyle(), db.standardTextStyleId());
    const Extents3d box = extentsOf(*stored);
    EXPECT_TRUE(isEqual(box.min, box.max));
    EXPECT_EQ(stored->setContents("x"), S::eNotOpenForWrite);
}

} // namespace
} // namespace host
