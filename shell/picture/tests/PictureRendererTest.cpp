#include "shell/picture/PictureRenderer.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/entities/Append.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Circle.h"
#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/MText.h"
#include "host/entities/Text.h"
#include "shell/picture/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace shell {
namespace {

// The drawing window of these tests: 400 x 300 pixels showing 300 units of height, so one unit is one pixel;
// world (cx + x, cy + y) shows at column 200 + x, row 150 - y. Pixel k spans k to k + 1, so y = 149.5 - k runs
// through the middle of row k.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

struct Picture {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    PictureRenderer::Summary summary;

    std::uint32_t at(int column, int row) const
    {
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return *reinterpret_cast<const std::uint32_t*>(data + row * stride + column * 4) & 0xFFFFFF;
    }
    bool isPaper(int column, int row) const { return at(column, row) == 0xFFFFFF; }
    // Mostly covered by ink: every channel well below the paper's.
    bool isInk(int column, int row, std::uint32_t rgb = 0x000000) const
    {
        const std::uint32_t p = at(column, row);
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > 64)
                return false;
        return true;
    }
    // The box of every pixel that is not paper, within a region.
    host::Extents2d inkBox(int left, int top, int right, int bottom) const
    {
        host::Extents2d box;
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                if (!isPaper(column, row)) {
                    box.add({double(column), double(row)});
                    box.add({column + 1.0, row + 1.0});
                }
        return box;
    }
};

class PictureTest : public ::testing::TestWithParam<host::Vector3d> {
protected:
    void SetUp() override
    {
        host::Application& app = host::application();
        app.newDrawing();
        ASSERT_EQ(app.setScreenSize(kWidth, kHeight), host::ErrorStatus::eOk);
        host::ViewSettings view = app.coordinates().view();
        view.centre = {GetParam().x, GetParam().y};
        view.height = kHeight;
        view.width = kWidth;
        ASSERT_EQ(app.setCurrentView(view), host::ErrorStatus::eOk);
    }
    void TearDown() override { host::application().setScreenSize(1600, 900); }

    host::Database& db() { return host::application().workingDatabase(); }
    host::Point3d at(double x, double y) const { return host::Point3d(x, y, 0) + GetParam(); }

    template <class T>
    host::ObjectId add(std::unique_ptr<T> entity)
    {
        host::ObjectId id;
        EXPECT_EQ(host::appendToModelSpace(db(), entity, id), host::ErrorStatus::eOk);
        return id;
    }

    Picture render()
    {
        Picture picture;
        picture.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
        cairo_t* cr = cairo_create(picture.surface.get());
        host::Application& app = host::application();
        const host::Viewport window = app.viewport();
        picture.summary = PictureRenderer(db(), window, app.displayMarks()).draw(cr);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
        cairo_destroy(cr);
        EXPECT_EQ(db().openObjectCount(), 0);
        return picture;
    }
};

TEST_P(PictureTest, LinesCirclesAndWidePolylinesFallOnTheirPixels)
{
    add(std::make_unique<host::Line>(at(-100, 49.5), at(100, 49.5)));   // row 100, columns 100 to 300
    add(std::make_unique<host::Line>(at(-150.5, -100), at(-150.5, 0))); // column 49, rows 150 to 250
    add(std::make_unique<host::Circle>(at(100, -80), host::Vector3d::zAxis(), 40.0));
    auto wide = std::make_unique<host::LightweightPolyline>();
    wide->addVertexAt(0, at(-100, -120).toPlan(), 0.0, 10.0, 10.0);
    wide->addVertexAt(1, at(0, -120).toPlan(), 0.0, 10.0, 10.0);
    add(std::move(wide));
    const Picture p = render();
    EXPECT_EQ(p.summary.drawn, 4);

    for (int column : {101, 150, 200, 299})
        EXPECT_TRUE(p.isInk(column, 100)) << "horizontal line at column " << column;
    for (int column : {150, 250}) {
        EXPECT_TRUE(p.isPaper(column, 97) && p.isPaper(column, 103)) << "beside the horizontal line";
    }
    EXPECT_TRUE(p.isPaper(95, 100) && p.isPaper(305, 100)) << "beyond its ends";
    for (int row : {151, 200, 249})
        EXPECT_TRUE(p.isInk(49, row)) << "vertical line at row " << row;
    EXPECT_TRUE(p.isPaper(46, 200) && p.isPaper(52, 200));

    // The circle: ink 40 pixels from its centre (column 300, row 230) in every direction, paper inside.
    for (const auto& [dc, dr] : {std::pair<int, int>{40, 0}, {-41, 0}, {0, 40}, {0, -41}})
        EXPECT_FALSE(p.isPaper(300 + dc, 230 + dr)) << "circle at " << dc << "," << dr;
    EXPECT_TRUE(p.isPaper(300, 230) && p.isPaper(320, 230));

    // The wide polyline: a band 10 pixels wide around row 270 (y -120), from column 100 to 200.
    for (int row : {266, 270, 273})
        EXPECT_TRUE(p.isInk(150, row)) << "inside the band at row " << row;
    EXPECT_TRUE(p.isPaper(150, 262) && p.isPaper(150, 278) && p.isPaper(210, 270));
}

// What a text's extents say is what the picture shows: the ink of its glyphs fills the box its extents give, to a
// pixel, for Latin and Chinese texts, single- and multi-line; a turned text's ink stays inside its box (the box of a
// turned rectangle, whose corners the glyphs do not reach).
TEST_P(PictureTest, TextsFillTheirExtents)
{
    struct Placed {
        host::ObjectId id;
        bool upright;
    };
    const Placed texts[] = {
        {add(std::make_unique<host::Text>(at(-180, 100), "Hg 12+340", host::ObjectId(), 20.0)), true},
        {add(std::make_unique<host::Text>(at(-180, 20), "\xE5\x9C\x9F\xE6\x96\xB9 Cut", host::ObjectId(), 25.0)), true},
        {add(std::make_unique<host::MText>(at(-180, -40), "First line\\PSecond", host::ObjectId(), 12.0)), true},
        {add(std::make_unique<host::Text>(at(60, -60), "Turned", host::ObjectId(), 15.0, 0.5)), false},
    };
    const Picture p = render();
    EXPECT_TRUE(p.summary.problem.empty()) << p.summary.problem;
    const host::Viewport window = host::application().viewport();
    for (const Placed& text : texts) {
        host::ObjectPtr<host::Entity> entity;
        ASSERT_EQ(db().openObject(entity, text.id, host::OpenMode::Read), host::ErrorStatus::eOk);
        host::Extents3d box;
        ASSERT_EQ(entity->getGeomExtents(box), host::ErrorStatus::eOk);
        const host::Point2d a = window.toPixels(box.min), b = window.toPixels(box.max);
        const host::Extents2d expected{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                       {std::max(a.x, b.x), std::max(a.y, b.y)}};
        const host::Extents2d grown = expected.grown(6);
        const host::Extents2d ink = p.inkBox(int(grown.min.x), int(grown.min.y), int(grown.max.x), int(grown.max.y));
        ASSERT_FALSE(ink.isEmpty()) << entity->typeName();
        if (text.upright) {
            EXPECT_NEAR(ink.min.x, expected.min.x, 1.5) << entity->typeName();
            EXPECT_NEAR(ink.max.x, expected.max.x, 1.5) << entity->typeName();
            EXPECT_NEAR(ink.min.y, expected.min.y, 1.5) << entity->typeName();
            EXPECT_NEAR(ink.max.y, expected.max.y, 1.5) << entity->typeName();
        } else {
            EXPECT_TRUE(expected.grown(1.5).overlaps(ink) && ink.min.x >= expected.min.x - 1.5 &&
                        ink.max.x <= expected.max.x + 1.5 && ink.min.y >= expected.min.y - 1.5 &&
                        ink.max.y <= expected.max.y + 1.5);
            EXPECT_GT(ink.max.x - ink.min.x, 0.8 * (expected.max.x - expected.min.x));
        }
    }
}

TEST_P(PictureTest, MarksLayersAndColours)
{
    const host::ObjectId dashed = add(std::make_unique<host::Line>(at(-150, 49.5), at(150, 49.5)));
    const host::ObjectId hidden = add(std::make_unique<host::Line>(at(-150, -0.5), at(150, -0.5)));
    auto red = std::make_unique<host::Line>(at(-150, -50.5), at(150, -50.5));
    red->setColorIndex(1);
    add(std::move(red));
    // A layer that is off keeps its entities out of the picture.
    host::ObjectId offLayer;
    {
        host::ObjectPtr<host::LayerTable> layers;
        ASSERT_EQ(db().openObject(layers, db().layerTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        auto layer = std::make_unique<host::LayerTableRecord>();
        layer->setName("Off");
        layer->setIsOff(true);
        ASSERT_EQ(layers->add(layer, offLayer), host::ErrorStatus::eOk);
    }
    auto onOff = std::make_unique<host::Line>(at(-150, -100.5), at(150, -100.5));
    onOff->setLayer(offLayer);
    add(std::move(onOff));
    host::DisplayMarks& marks = host::application().displayMarks();
    ASSERT_EQ(marks.redraw(dashed, host::kRedrawHighlight), host::ErrorStatus::eOk);
    ASSERT_EQ(marks.redraw(hidden, host::kRedrawUndraw), host::ErrorStatus::eOk);
    const Picture p = render();

    int inkAlongDashes = 0, paperAlongDashes = 0;
    for (int column = 60; column < 340; ++column)
        (p.isPaper(column, 100) ? paperAlongDashes : inkAlongDashes)++;
    EXPECT_GT(inkAlongDashes, 100) << "a highlighted line is drawn dashed";
    EXPECT_GT(paperAlongDashes, 50) << "a highlighted line is drawn dashed";
    for (int column = 60; column < 340; column += 7) {
        EXPECT_TRUE(p.isPaper(column, 150)) << "an undrawn line is left out";
        EXPECT_TRUE(p.isInk(column, 200, 0xFF0000)) << "colour 1 is red";
        EXPECT_TRUE(p.isPaper(column, 250)) << "the layer is off";
    }
    EXPECT_EQ(indexColor(7), (Rgb{0, 0, 0}));
    EXPECT_EQ(indexColor(10), (Rgb{1, 0, 0})); // the hue wheel starts at red
}

// A block's entities show where a reference places them: moved, scaled and turned, a nested reference's with
// them; ByBlock and layer-0 members in the reference's colour, others in their own. Its visible attributes show
// where they stand; hidden ones and the block's own attribute definitions do not.
// A solid hatch fills its outline and leaves its island paper; a pattern hatch puts ink inside its loop only.
TEST_P(PictureTest, HatchesFillTheirLoopsAndLeaveTheirIslands)
{
    const auto square = [&](double left, double bottom, double side) {
        host::HatchLoop loop;
        loop.type = host::kLoopPolyline;
        const host::Point3d o = at(left, bottom);
        loop.vertices = {{o.x, o.y}, {o.x + side, o.y}, {o.x + side, o.y + side}, {o.x, o.y + side}};
        return loop;
    };
    auto solid = std::make_unique<host::Hatch>();
    ASSERT_EQ(solid->setPattern(host::HatchPatternType::Predefined, "SOLID"), host::ErrorStatus::eOk);
    ASSERT_EQ(solid->appendLoop(square(-150, -50, 100)), host::ErrorStatus::eOk); // columns 50-150, rows 100-200
    ASSERT_EQ(solid->appendLoop(square(-120, -20, 40)), host::ErrorStatus::eOk);  // columns 80-120, rows 130-170
    add(std::move(solid));
    auto lines = std::make_unique<host::Hatch>();
    ASSERT_EQ(lines->setPattern(host::HatchPatternType::UserDefined, ""), host::ErrorStatus::eOk);
    ASSERT_EQ(lines->setPatternSpace(10.0), host::ErrorStatus::eOk);
    ASSERT_EQ(lines->appendLoop(square(20, -50, 100)), host::ErrorStatus::eOk); // columns 220-320, rows 100-200
    add(std::move(lines));
    const Picture p = render();
    EXPECT_EQ(p.summary.drawn, 2);
    for (const auto& [column, row] : {std::pair{55, 105}, {145, 195}, {100, 115}, {65, 150}})
        EXPECT_TRUE(p.isInk(column, row)) << "filled at " << column << "," << row;
    for (const auto& [column, row] : {std::pair{100, 150}, {85, 135}, {115, 165}, {45, 150}, {155, 150}})
        EXPECT_TRUE(p.isPaper(column, row)) << "paper at " << column << "," << row;
    // Horizontal lines 10 units apart: every column of the square crosses ink within ten rows, none beyond it.
    for (int column : {225, 270, 315}) {
        bool inked = false;
        for (int row = 140; row < 151; ++row)
            inked = inked || !p.isPaper(column, row);
        EXPECT_TRUE(inked) << "pattern lines at column " << column;
    }
    EXPECT_EQ(p.inkBox(200, 60, 340, 240).isEmpty(), false);
    const host::Extents2d box = p.inkBox(200, 60, 340, 240);
    EXPECT_GE(box.min.x, 219.0);
    EXPECT_LE(box.max.x, 321.0);
    EXPECT_GE(box.min.y, 99.0);
    EXPECT_LE(box.max.y, 201.0);
}

TEST_P(PictureTest, BlockReferencesShowTheirBlockPlaced)
{
    auto makeBlock = [&](const std::string& name, std::vector<std::unique_ptr<host::Entity>> members) {
        host::ObjectPtr<host::BlockTable> blocks;
        EXPECT_EQ(db().openObject(blocks, db().blockTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        auto record = std::make_unique<host::BlockTableRecord>();
        record->setName(name);
        for (std::unique_ptr<host::Entity>& member : members) {
            host::ObjectId ignored;
            EXPECT_EQ(host::appendEntity(*record, member, ignored), host::ErrorStatus::eOk);
        }
        host::ObjectId id;
        EXPECT_EQ(blocks->add(record, id), host::ErrorStatus::eOk);
        return id;
    };
    std::vector<std::unique_ptr<host::Entity>> dot;
    auto circle = std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d::zAxis(), 2.0);
    circle->setColorIndex(host::kColorByBlock);
    dot.push_back(std::move(circle));
    const host::ObjectId dotBlock = makeBlock("DOT", std::move(dot));
    std::vector<std::unique_ptr<host::Entity>> mark;
    mark.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(20, 0, 0)));
    auto green = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 10, 0));
    green->setColorIndex(3);
    mark.push_back(std::move(green));
    mark.push_back(std::make_unique<host::BlockReference>(host::Point3d(20, 0, 0), dotBlock));
    auto definition = std::make_unique<host::AttributeDefinition>();
    definition->setTag("TAG");
    definition->setTextString("DEFAULT");
    definition->setPosition({0, -20, 0});
    definition->setHeight(5);
    mark.push_back(std::move(definition));
    const host::ObjectId markBlock = makeBlock("MARK", std::move(mark));

    // Red, three times the size: the block's line along row 100 from column 99 to 159, the green line up column 99
    // to row 70, the dot (radius 6) around column 159.
    auto big = std::make_unique<host::BlockReference>(at(-100.5, 49.5), markBlock);
    big->setScaleFactors({3, 3, 3});
    big->setColorIndex(1);
    add(std::move(big));
    // Blue, twice the size, turned a quarter: the line up column 250 from row 200 to row 160; a shown and a hidden
    // attribute.
    auto turned = std::make_unique<host::BlockReference>(at(50.5, -50.5), markBlock);
    turned->setScaleFactors({2, 2, 2});
    turned->setRotation(host::kPi / 2);
    turned->setColorIndex(5);
    auto attribute = [&](const std::string& value, const host::Point3d& position, bool invisible) {
        auto made = std::make_unique<host::Attribute>();
        made->setTag("TAG");
        made->setTextString(value);
        made->setPosition(position);
        made->setHeight(10);
        made->setInvisible(invisible);
        host::ObjectId ignored;
        EXPECT_EQ(turned->appendAttribute(made, ignored), host::ErrorStatus::eOk);
    };
    attribute("H", at(100, -120), false);
    attribute("HIDDEN", at(-120, -120), true);
    add(std::move(turned));
    const Picture p = render();
    EXPECT_EQ(p.summary.drawn, 2);
    EXPECT_TRUE(p.summary.skipped.empty());

    for (int column : {101, 130, 150})
        EXPECT_TRUE(p.isInk(column, 100, 0xFF0000)) << "the placed line at column " << column;
    for (int row : {97, 85, 72})
        EXPECT_TRUE(p.isInk(99, row, 0x00FF00)) << "the placed green line at row " << row;
    EXPECT_TRUE(p.isPaper(99, 66)) << "beyond the green line's end";
    for (const auto& [dc, dr] : {std::pair<int, int>{6, 0}, {0, -6}, {0, 6}})
        EXPECT_TRUE(p.isInk(159 + dc, 100 + dr, 0xFF0000)) << "the nested dot at " << dc << "," << dr;
    EXPECT_TRUE(p.isPaper(159, 103) && p.isPaper(175, 100)) << "inside the dot, beyond it";
    for (int row : {198, 180, 162})
        EXPECT_TRUE(p.isInk(250, row, 0x0000FF)) << "the turned line at row " << row;
    EXPECT_TRUE(p.isPaper(250, 150) && p.isPaper(270, 200)) << "the turned line does not lie along its row";
    // The definition (its default text would stand at rows 140 to 155 from column 99) is not drawn.
    EXPECT_TRUE(p.inkBox(100, 135, 160, 158).isEmpty());
    // The shown attribute's ink near column 300, row 270; the hidden one's place is paper.
    EXPECT_FALSE(p.inkBox(298, 255, 312, 272).isEmpty());
    EXPECT_TRUE(p.inkBox(78, 255, 150, 272).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OriginAndSurvey, PictureTest,
                         ::testing::Values(host::Vector3d(0, 0, 0), host::Vector3d(3.5e6, 5e5, 0)));

} // namespace
} // namespace shell
