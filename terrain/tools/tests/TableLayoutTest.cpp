#include "terrain/tools/TableLayout.h"

#include "host/database/Dictionary.h"
#include "host/database/Group.h"
#include "host/database/LayerTable.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/Text.h"
#include "host/entities/TextLayout.h"
#include "host/geometry/Tolerance.h"
#include "terrain/testing/DrawingFixture.h"
#include "terrain/tools/ToolsConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace terrain {
namespace {

using host::Point2d;
using host::Vector2d;

struct DrawnLine {
    Point2d start, end;
    double width;
    short color;
};

struct DrawnText {
    std::string text;
    Point2d boxCentre; // of the box its measure gives (advance by height), found from its extents
    Point2d position;
    double height, rotation;
    int horizontal, vertical;
    EntityId style;
    short color;
};

class TableLayoutTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(d.db.openObjectCount(), 0); }

    DrawnLine line(EntityId id)
    {
        host::ObjectPtr<host::LightweightPolyline> p;
        EXPECT_EQ(d.db.openObject(p, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        if (p.get() == nullptr || p->numVerts() != 2)
            return {};
        double width = -1;
        EXPECT_EQ(p->getConstantWidth(width), host::ErrorStatus::eOk);
        return {p->vertices()[0].point, p->vertices()[1].point, width, p->colorIndex()};
    }
    DrawnText text(EntityId id)
    {
        host::ObjectPtr<host::Text> t;
        EXPECT_EQ(d.db.openObject(t, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        if (t.get() == nullptr)
            return {};
        // The ink box is the measured one turned by the rotation: back from its centre to the centre of the
        // advance-by-height box, which is what centring places.
        host::Extents3d ink;
        t->getGeomExtents(ink);
        const host::fonts::TextMeasure m =
            host::measureText(t->textString(), host::styleFonts(&d.db, t->textStyle()), t->height(), t->widthFactor());
        const Vector2d inkOffset((m.left + m.right - m.advance) / 2, (m.bottom + m.top - t->height()) / 2);
        const Point2d box = Point2d((ink.min.x + ink.max.x) / 2, (ink.min.y + ink.max.y) / 2) -
                            (Vector2d::fromAngle(t->rotation()) * inkOffset.x +
                             Vector2d::fromAngle(t->rotation() + host::kPi / 2) * inkOffset.y);
        return {t->textString(),
                box,
                {t->alignmentPoint().x, t->alignmentPoint().y},
                t->height(),
                t->rotation(),
                t->horizontalMode(),
                t->verticalMode(),
                t->textStyle(),
                t->colorIndex()};
    }
    EntityId style(const char* name)
    {
        host::ObjectPtr<host::TextStyleTable> table;
        EXPECT_EQ(d.db.openObject(table, d.db.textStyleTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        auto record = std::make_unique<host::TextStyleTableRecord>();
        record->setName(name);
        EntityId id;
        EXPECT_EQ(table->add(record, id), host::ErrorStatus::eOk);
        return id;
    }
    static TableLayout layout(std::initializer_list<double> widths, std::initializer_list<double> heights,
                              std::initializer_list<const char*> texts)
    {
        TableLayout t;
        t.setColumnWidths(testing::doubles(widths));
        t.setRowHeights(testing::doubles(heights));
        TextList list;
        for (const char* s : texts)
            list.add(s);
        t.setCellTexts(list);
        t.setMakeGroup(0);
        return t;
    }

    testing::Drawing d;
};

// Table coordinates (x along a row, y down a column) in world, for a table at p0 turned by rotation.
Point2d at(const Point3& p0, double rotation, double x, double y)
{
    return Point2d(p0.x, p0.y) + Vector2d::fromAngle(rotation) * x + Vector2d::fromAngle(rotation - host::kPi / 2) * y;
}

TEST_F(TableLayoutTest, GridLinesRunAtTheCumulativeWidthsAndHeightsAndTextsSitInTheirCellCentres)
{
    const Point3 places[] = {{0, 0}, {3.5e6, 5e5}};
    const double rotations[] = {0.0, host::kPi / 2, 0.7, -2.5};
    for (const Point3& p0 : places)
        for (double r : rotations) {
            SCOPED_TRACE("at x " + std::to_string(p0.x) + ", rotation " + std::to_string(r));
            TableLayout t = layout({10, 20}, {4, 5, 6}, {"A1", "B1", "测量", "", "A3", "B3"});
            t.setInsertionPoint(p0);
            t.setRotation(r);
            t.setBorderWidth(0.5);
            t.setInnerWidth(0.1);
            t.setBorderColor(1);
            t.setInnerColor(3);
            t.setTextColor(5);
            IdArray ids;
            ASSERT_EQ(d.closed(t.draw(ids)), 1);
            ASSERT_EQ(ids.count(), 3 + 4 + 5);
            const double slack = 1e-12 * (1.0 + std::fabs(p0.x));
            const auto near = [&](const Point2d& got, const Point2d& want) {
                EXPECT_LE(host::distance(got, want), slack) << got.x << ", " << got.y;
            };
            const double xs[] = {0, 10, 30}, ys[] = {0, 4, 9, 15};
            for (int i = 0; i < 3; ++i) {
                const DrawnLine l = line(ids[i]);
                near(l.start, at(p0, r, xs[i], 0));
                near(l.end, at(p0, r, xs[i], 15));
                const bool border = i == 0 || i == 2;
                EXPECT_EQ(l.width, border ? 0.5 : 0.1);
                EXPECT_EQ(l.color, border ? 1 : 3);
            }
            for (int j = 0; j < 4; ++j) {
                const DrawnLine l = line(ids[3 + j]);
                near(l.start, at(p0, r, 0, ys[j]));
                near(l.end, at(p0, r, 30, ys[j]));
                EXPECT_EQ(l.color, j == 0 || j == 3 ? 1 : 3);
            }
            // The empty entry leaves (row 2, column 2) empty; each text's own box is centred on its cell.
            const struct {
                const char* text;
                double x, y;
            } cells[] = {{"A1", 5, 2}, {"B1", 20, 2}, {"测量", 5, 6.5}, {"A3", 5, 12}, {"B3", 20, 12}};
            for (int k = 0; k < 5; ++k) {
                const DrawnText tx = text(ids[7 + k]);
                EXPECT_EQ(tx.text, cells[k].text);
                near(tx.boxCentre, at(p0, r, cells[k].x, cells[k].y));
                EXPECT_EQ(tx.horizontal, 1);
                EXPECT_EQ(tx.vertical, 2);
                EXPECT_NEAR(tx.rotation, host::normalizeAngle(r), 1e-15);
                EXPECT_EQ(tx.height, kTableCellTextHeight);
                EXPECT_EQ(tx.color, 5);
            }
        }
}

TEST_F(TableLayoutTest, AQuarterTurnRunsRowsUpwardsAndColumnsToTheRight)
{
    TableLayout t = layout({10}, {4}, {});
    t.setRotation(host::kPi / 2);
    t.setInsertionPoint({100, 100});
    IdArray ids;
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    const DrawnLine column = line(ids[0]), row = line(ids[2]);
    EXPECT_LE(host::distance(column.end, {104, 100}), 1e-12); // down a column: +x
    EXPECT_LE(host::distance(row.end, {100, 110}), 1e-12);    // along a row: +y
}

TEST_F(TableLayoutTest, TextsFillCellsInOrderAndTakeTheirStyleByTheirCharacters)
{
    const EntityId chinese = style("HZ"), latin = style("LATIN");
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        std::vector<const char*> drawn;
    };
    const std::vector<Case> cases = {
        {"fewer texts than cells", {"a", "b"}, {"a", "b"}},
        {"more texts than cells", {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d"}},
        {"empty entries keep their cells", {"", "b", "", "d"}, {"b", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableLayout t = layout({10, 10}, {5, 5}, {});
        TextList list;
        for (const char* s : c.texts)
            list.add(s);
        t.setCellTexts(list);
        IdArray ids;
        ASSERT_EQ(d.closed(t.draw(ids)), 1);
        ASSERT_EQ(ids.count(), 6 + static_cast<int>(c.drawn.size()));
        for (std::size_t k = 0; k < c.drawn.size(); ++k)
            EXPECT_EQ(text(ids[6 + static_cast<int>(k)]).text, c.drawn[k]);
    }
    // Cells where the texts were: "b" in (1, 2), "d" in (2, 2).
    TableLayout t = layout({10, 10}, {5, 5}, {"", "b", "", "d"});
    IdArray ids;
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    EXPECT_LE(host::distance(text(ids[6]).boxCentre, {15, -2.5}), 1e-12);
    EXPECT_LE(host::distance(text(ids[7]).boxCentre, {15, -7.5}), 1e-12);

    // Printable ASCII takes the plain style, anything else (Chinese, a control character) the other one.
    TableLayout styled = layout({10, 10, 10}, {5}, {"K0+020", "挖方", "tab\there"});
    styled.setTextStyles(chinese);
    styled.setPlainTextStyle(latin);
    ASSERT_EQ(d.closed(styled.draw(ids)), 1);
    EXPECT_EQ(text(ids[6]).style, latin);
    EXPECT_EQ(text(ids[7]).style, chinese);
    EXPECT_EQ(text(ids[8]).style, chinese);
    // With no style given, texts take the drawing's standard one.
    TableLayout plain = layout({10}, {5}, {"x"});
    ASSERT_EQ(d.closed(plain.draw(ids)), 1);
    EXPECT_EQ(text(ids[4]).style, d.db.standardTextStyleId());
}

TEST_F(TableLayoutTest, TitleAboveAndNoteBelow)
{
    TableLayout t = layout({10, 30}, {4, 6}, {"a"});
    t.setInsertionPoint({1000, 2000});
    t.setRotation(0.3);
    t.setTitle("土方量计算表");
    t.setTitleHeight(4);
    t.setNote("单位: m");
    t.setNoteHeight(2);
    IdArray ids;
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    ASSERT_EQ(ids.count(), 3 + 3 + 1 + 2);
    const DrawnText title = text(ids[7]), note = text(ids[8]);
    EXPECT_EQ(title.text, "土方量计算表");
    EXPECT_LE(host::distance(title.boxCentre, at({1000, 2000}, 0.3, 20, -4 * kTitleOffsetFactor)), 1e-9);
    EXPECT_EQ(title.height, 4.0);
    EXPECT_EQ(note.text, "单位: m");
    EXPECT_EQ(note.horizontal, 0);
    EXPECT_EQ(note.vertical, 2);
    EXPECT_LE(host::distance(note.position, at({1000, 2000}, 0.3, 0, 10 + 2 * kTitleOffsetFactor)), 1e-9);
    EXPECT_EQ(note.height, 2.0);
}

TEST_F(TableLayoutTest, NoColumnsAndNoRowsGiveTwoLinesOfLengthZeroAtTheInsertionPoint)
{
    TableLayout t = layout({}, {}, {"lost"});
    t.setInsertionPoint({5, 6});
    IdArray ids;
    ids.append(EntityId(99)); // emptied first
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    ASSERT_EQ(ids.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const DrawnLine l = line(ids[i]);
        EXPECT_EQ(l.start, Point2d(5, 6));
        EXPECT_EQ(l.end, Point2d(5, 6));
    }
}

TEST_F(TableLayoutTest, TheTableGoesOnItsLayerAndTheCurrentLayerStays)
{
    const EntityId current = d.db.currentLayerId();
    IdArray ids;
    TableLayout t = layout({10}, {5}, {"a"});
    t.setTitle("t");
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    EXPECT_EQ(d.db.currentLayerId(), current);
    host::ObjectId tableLayer;
    {
        host::ObjectPtr<host::LayerTable> layers;
        ASSERT_EQ(d.db.openObject(layers, d.db.layerTableId(), host::OpenMode::Read), host::ErrorStatus::eOk);
        ASSERT_EQ(layers->getAt(kTableLayerName, tableLayer), host::ErrorStatus::eOk);
    }
    for (int i = 0; i < ids.count(); ++i) {
        host::ObjectPtr<host::Entity> e;
        ASSERT_EQ(d.db.openObject(e, ids[i], host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(e->layerId(), tableLayer);
    }
    // A layer that is there but off, frozen and locked is made usable again.
    {
        host::ObjectPtr<host::LayerTableRecord> layer;
        ASSERT_EQ(d.db.openObject(layer, tableLayer, host::OpenMode::Write), host::ErrorStatus::eOk);
        layer->setIsOff(true);
        layer->setIsFrozen(true);
        layer->setIsLocked(true);
    }
    ASSERT_EQ(d.closed(t.draw(ids)), 1);
    host::ObjectPtr<host::LayerTableRecord> layer;
    ASSERT_EQ(d.db.openObject(layer, tableLayer, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_FALSE(layer->isOff() || layer->isFrozen() || layer->isLocked());
}

TEST_F(TableLayoutTest, ValuesThatCannotBeDrawnDrawNothing)
{
    struct Case {
        const char* name;
        void (*spoil)(TableLayout&);
    };
    const Case cases[] = {
        {"a width that is no number",
         [](TableLayout& t) {
             t.setColumnWidths(testing::doubles({10, std::nan("")}));
         }},
        {"an infinite height", [](TableLayout& t) { t.setRowHeights(testing::doubles({HUGE_VAL})); }},
        {"a total beyond the doubles",
         [](TableLayout& t) {
             t.setColumnWidths(testing::doubles({1e308, 1e308}));
         }},
        {"a text height of zero", [](TableLayout& t) { t.setCellTextHeight(0); }},
        {"a negative title height", [](TableLayout& t) { t.setTitleHeight(-1); }},
        {"a negative border width", [](TableLayout& t) { t.setBorderWidth(-0.5); }},
        {"a colour beyond the indexes", [](TableLayout& t) { t.setTextColor(300); }},
        {"a rotation that is no number", [](TableLayout& t) { t.setRotation(std::nan("")); }},
        {"an insertion point at infinity",
         [](TableLayout& t) {
             t.setInsertionPoint({HUGE_VAL, 0});
         }},
    };
    const std::string before = d.dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableLayout t = layout({10, 20}, {5}, {"a", "b"});
        c.spoil(t);
        IdArray ids;
        ids.append(EntityId(99));
        EXPECT_EQ(d.closed(t.draw(ids)), 0);
        EXPECT_EQ(ids.count(), 0);
        EXPECT_EQ(d.dump(), before);
    }
}

// The lines and cell texts go into one group of the name given, not the title and note; a later table of the same
// group name takes the name over; a drawing that cannot hold the group gets nothing.
TEST_F(TableLayoutTest, LinesAndCellTextsGoIntoOneNamedGroup)
{
    const auto groupMembers = [&](const std::string& name) {
        const auto* groups = dynamic_cast<const host::Dictionary*>(d.db.peek(d.db.groupDictionaryId()));
        host::ObjectId id;
        if (groups == nullptr || groups->getAt(name, id) != host::ErrorStatus::eOk)
            return std::vector<EntityId>{EntityId(-1)};
        const auto* group = dynamic_cast<const host::Group*>(d.db.peek(id));
        return group ? group->entityIds() : std::vector<EntityId>{EntityId(-1)};
    };
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "a second table" : "the first table");
        TableLayout t = layout({10, 20}, {5, 5}, {"a", "b", "c"});
        t.setMakeGroup(1);
        t.setGroupName("SURVEY TABLE");
        t.setTitle("T");
        t.setNote("N");
        IdArray ids;
        ASSERT_EQ(d.closed(t.draw(ids)), 1);
        // Three vertical and three horizontal lines and three texts, then the title and the note.
        ASSERT_EQ(ids.count(), 11);
        EXPECT_EQ(groupMembers("survey table"), std::vector<EntityId>(ids.data(), ids.data() + 9));
    }

    {
        host::ObjectPtr<host::DbObject> groups;
        ASSERT_EQ(d.db.openObject(groups, d.db.groupDictionaryId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(groups->erase(), host::ErrorStatus::eOk);
    }
    const std::string erased = d.dump();
    TableLayout t = layout({10}, {5}, {"a"});
    t.setMakeGroup(1);
    IdArray ids;
    EXPECT_EQ(d.closed(t.draw(ids)), 0);
    EXPECT_EQ(ids.count(), 0);
    EXPECT_EQ(d.dump(), erased);
}

TEST_F(TableLayoutTest, TotalsFollowTheListsAndEachDrawIsANewCopy)
{
    TableLayout t = layout({10, 20}, {5}, {"a"});
    EXPECT_EQ(t.totalWidth(), 30.0);
    EXPECT_EQ(t.totalHeight(), 5.0);
    t.setColumnWidths(testing::doubles({7}));
    EXPECT_EQ(t.totalWidth(), 7.0);
    IdArray first, second;
    ASSERT_EQ(d.closed(t.draw(first)), 1);
    ASSERT_EQ(d.closed(t.draw(second)), 1);
    ASSERT_EQ(first.count(), second.count());
    for (int i = 0; i < first.count(); ++i)
        EXPECT_NE(first[i], second[i]);
}

} // namespace
} // namespace terrain
