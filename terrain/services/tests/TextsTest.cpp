/*
 * Checks the text services: placing single-line texts by alignment code, style, colour and
 * rotation, refusing bad values, measuring how wide a text is drawn, and changing the height and
 * elevation of single-line and multiline texts. FreeTypeInk measures reference widths with
 * FreeType straight from font files, so textWidth is compared with a measurement that does not go
 * through the host. Each test works on a fresh fixture drawing and checks that the services leave
 * no object open.
 */
#include "terrain/services/Texts.h"

#include "host/entities/MText.h"
#include "host/entities/Text.h"
#include "terrain/testing/DrawingFixture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

// How wide FreeType itself draws a text in one face, without the host: the glyphs' outline boxes along the pen,
// unhinted, scaled so that the face's capital H is `height` tall.
class FreeTypeInk {
public:
    // Loads H in font units with no scaling, so capHeight_ is in the same units as the outlines
    // and advances that width measures later.
    explicit FreeTypeInk(const char* path)
    {
        EXPECT_EQ(FT_Init_FreeType(&library_), 0);
        EXPECT_EQ(FT_New_Face(library_, path, 0, &face_), 0);
        EXPECT_EQ(FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE), 0);
        FT_BBox box;
        FT_Outline_Get_BBox(&face_->glyph->outline, &box);
        // The top of H's outline box is its height above the baseline, the unit that width scales
        // by.
        capHeight_ = static_cast<double>(box.yMax);
    }
    ~FreeTypeInk()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    double width(const std::u32string& text, double height) const
    {
        // left and right start at opposite infinities, so the first glyph with an outline sets
        // both. Glyphs with no outline points, such as a space, only move the pen.
        double pen = 0, left = HUGE_VAL, right = -HUGE_VAL;
        for (char32_t c : text) {
            EXPECT_EQ(FT_Load_Char(face_, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0);
            if (face_->glyph->outline.n_points > 0) {
                FT_BBox box;
                FT_Outline_Get_BBox(&face_->glyph->outline, &box);
                left = std::min(left, pen + static_cast<double>(box.xMin));
                right = std::max(right, pen + static_cast<double>(box.xMax));
            }
            // The pen moves by each glyph's unhinted advance in font units; no kerning is applied
            // between glyphs.
            pen += static_cast<double>(face_->glyph->advance.x);
        }
        // With no ink the width is 0. Otherwise the span in font units is scaled by height over
        // the cap height: for example, a span of 2800 units with a cap height of 1400 at height
        // 2.5 gives 5.
        return right < left ? 0.0 : (right - left) * height / capHeight_;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    double capHeight_ = 0;
};

TEST(Texts, AlignmentCodesChooseTheModes)
{
    Drawing d;
    struct Case {
        int type, horizontal, vertical;
    } cases[] = {{1, 0, 2}, {2, 1, 2}, {3, 2, 2}, {4, 1, 1}, {5, 1, 3}, {6, 2, 1}, {7, 0, 1}, {0, 0, 2}, {99, 0, 2}};
    for (const Case& c : cases) {
        EntityId id;
        // A position at survey scale, which must come back exactly as the alignment point. Every
        // code also gets width factor 1 and the standard style.
        ASSERT_EQ(d.closed(makeText(Point3(3.5e6, 5e5, 0), "BM1", 2.5, 0.5, c.type, 3, id)), 1);
        host::ObjectPtr<host::Text> text;
        ASSERT_EQ(d.db.openObject(text, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(text->horizontalMode(), c.horizontal) << "type " << c.type;
        EXPECT_EQ(text->verticalMode(), c.vertical) << "type " << c.type;
        EXPECT_EQ(text->alignmentPoint(), host::Point3d(3.5e6, 5e5, 0));
        EXPECT_EQ(text->height(), 2.5);
        EXPECT_EQ(text->rotation(), 0.5);
        EXPECT_EQ(text->colorIndex(), 3);
        EXPECT_EQ(text->widthFactor(), 1.0);
        EXPECT_EQ(text->textStyle(), d.db.standardTextStyleId());
    }
}

TEST(Texts, StyledTextsAndRefusedValues)
{
    Drawing d;
    const EntityId line = d.line({0, 0, 0}, {1, 0, 0});
    EntityId id;
    // With a real style the call succeeds. The refused calls in the table below all run before any
    // check and must each return 0.
    ASSERT_EQ(d.closed(makeStyledText(Point3(1, 2, 0), "x", 1, 0, 2, 7, d.db.standardTextStyleId(), id)), 1);
    const struct {
        const char* what;
        int result;
    } refused[] = {
        {"zero height", makeText(Point3(), "x", 0, 0, 1, 7, id)},
        {"height not finite", makeText(Point3(), "x", std::nan(""), 0, 1, 7, id)},
        {"colour index out of range", makeText(Point3(), "x", 1, 0, 1, 300, id)},
        {"colour index beyond a short", makeText(Point3(), "x", 1, 0, 1, 65536 + 7, id)},
        {"a line as style", makeStyledText(Point3(), "x", 1, 0, 1, 7, line, id)},
        {"null style", makeStyledText(Point3(), "x", 1, 0, 1, 7, EntityId(), id)},
    };
    for (const auto& c : refused)
        EXPECT_EQ(c.result, 0) << c.what;
    // None of the refused calls may leave a style, a line or model space open.
    EXPECT_EQ(d.db.openObjectCount(), 0);
    // Nothing was appended for them: model space holds the line and the one text.
    host::ObjectPtr<host::BlockTableRecord> space;
    ASSERT_EQ(d.db.openObject(space, d.db.modelSpaceId(), host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(space->entityIds().size(), 2u);
}

// The width a text is drawn with is FreeType's own ink width in the face the standard style draws with, at the
// host's default height; what the measuring text leaves behind is erased.
TEST(Texts, TextWidthIsTheInkWidthFreeTypeDraws)
{
    Drawing d;
    // The reference faces are read from fixed system font paths, so these font files must be
    // installed.
    const FreeTypeInk latin("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const FreeTypeInk cjk("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    const double h = host::kDefaultTextHeight;
    // textWidth measures at host::kDefaultTextHeight and must agree with FreeType's ink span to
    // 1e-9, so it is the width of the glyph boxes, not the sum of the advances.
    const double station = textWidth("Station 12+340");
    EXPECT_EQ(d.db.openObjectCount(), 0);
    EXPECT_NEAR(station, latin.width(U"Station 12+340", h), 1e-9);
    EXPECT_NEAR(textWidth("iii"), latin.width(U"iii", h), 1e-9);
    EXPECT_NEAR(textWidth("WWW"), latin.width(U"WWW", h), 1e-9);
    EXPECT_GT(textWidth("WWW"), 2 * textWidth("iii")); // proportional, not cells
    EXPECT_NEAR(textWidth("\xE5\x9C\x9F\xE6\x96\xB9\xE8\xAE\xA1\xE7\xAE\x97"),
                cjk.width(U"\u571F\u65B9\u8BA1\u7B97", h), 1e-9);
    // Empty text and text made only of spaces have no ink, so both measure exactly 0.
    EXPECT_EQ(textWidth(""), 0.0);
    EXPECT_EQ(textWidth("   "), 0.0);
    host::ObjectPtr<host::BlockTableRecord> space;
    ASSERT_EQ(d.db.openObject(space, d.db.modelSpaceId(), host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_TRUE(space->entityIds().empty());
}

TEST(Texts, HeightAndElevationOfBothTextKinds)
{
    Drawing d;
    EntityId text;
    // Appended in model space at z 0, so the elevation change below can be checked on both its
    // position and its alignment point.
    ASSERT_EQ(makeText(Point3(1, 1, 0), "a", 1, 0, 1, 7, text), 1);
    // A multiline text at z 2; setting its elevation must change only the z of its location, to 7.
    const EntityId mtext = d.add(std::make_unique<host::MText>(host::Point3d(5, 5, 2), "m\\Pn"));
    const EntityId line = d.line({0, 0, 0}, {1, 0, 0});

    EXPECT_EQ(d.closed(setTextHeight(text, 4)), 1);
    EXPECT_EQ(d.closed(setTextHeight(mtext, 6)), 1);
    EXPECT_EQ(d.closed(setTextElevation(text, -3.5)), 1);
    EXPECT_EQ(d.closed(setTextElevation(mtext, 7)), 1);
    {
        host::ObjectPtr<host::Text> t;
        ASSERT_EQ(d.db.openObject(t, text, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(t->height(), 4);
        EXPECT_EQ(t->position(), host::Point3d(1, 1, -3.5));
        EXPECT_EQ(t->alignmentPoint(), host::Point3d(1, 1, -3.5)); // aligned text is placed by it
        host::ObjectPtr<host::MText> m;
        ASSERT_EQ(d.db.openObject(m, mtext, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(m->textHeight(), 6);
        EXPECT_EQ(m->location(), host::Point3d(5, 5, 7));
    }
    const struct {
        const char* what;
        int result;
    } refused[] = {
        {"height of a line", setTextHeight(line, 1)}, {"elevation of a line", setTextElevation(line, 1)},
        {"negative height", setTextHeight(text, -1)}, {"elevation not finite", setTextElevation(mtext, HUGE_VAL)},
        {"null id", setTextHeight(EntityId(), 1)},    {"unknown id", setTextElevation(EntityId(999999), 1)},
    };
    // A negative height, a non-finite elevation, a line, a null id and an unknown id are each
    // refused with 0, and none of them may leave anything open.
    for (const auto& c : refused)
        EXPECT_EQ(d.closed(c.result), 0) << c.what;
    host::ObjectPtr<host::Text> held;
    ASSERT_EQ(d.db.openObject(held, text, host::OpenMode::Read), host::ErrorStatus::eOk);
    // With the text held open for read, the height change is refused with 0.
    EXPECT_EQ(setTextHeight(text, 2), 0); // held open by someone else
}

} // namespace
} // namespace terrain
