/*
 * Tests of the display services against the host's test application: highlighting and blinking,
 * picking an entity at a point, building a selection set from ids, and changing draw order both
 * through a command and directly. Afterwards the tests check the counts of open objects and
 * selection sets.
 */
#include "terrain/database/Display.h"

#include "host/database/DrawOrderTable.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;
using testing::idArray;

std::vector<host::ObjectId> drawOrder(Drawing& d)
{
    host::ObjectId tableId;
    // When model space has no draw-order table, the order is empty.
    if (host::drawOrderTableOf(d.db, d.db.modelSpaceId(), false, tableId) != host::ErrorStatus::eOk)
        return {};
    host::ObjectPtr<host::DrawOrderTable> table;
    EXPECT_EQ(d.db.openObject(table, tableId, host::OpenMode::Read), host::ErrorStatus::eOk);
    return table->drawOrder();
}

int shortVariable(const char* name)
{
    host::ResultBuffer* value = nullptr;
    EXPECT_EQ(host::application().getVariable(name, value), host::rt::kNormal);
    // -1 when the variable brings back no value; the list is freed either way.
    const int result = value != nullptr ? value->value.shortValue : -1;
    host::freeList(value);
    return result;
}

TEST(Display, HighlightBlinkAndRefresh)
{
    Drawing d;
    const EntityId a = d.line({0, 0, 0}, {1, 0, 0}), b = d.line({0, 1, 0}, {1, 1, 0});
    const host::DisplayMarks& marks = host::application().displayMarks();
    highlightEntities(idArray({a, b}));
    EXPECT_TRUE(marks.isHighlighted(a) && marks.isHighlighted(b));
    unhighlightEntity(b);
    EXPECT_FALSE(marks.isHighlighted(b));
    unhighlightEntities(idArray({a}));
    highlightEntity(b);
    // Each call acts only on its own ids: clearing a leaves b's fresh highlight in place.
    EXPECT_FALSE(marks.isHighlighted(a));
    EXPECT_TRUE(marks.isHighlighted(b));

    const long before = host::application().viewRefreshes();
    blinkEntity(a);
    EXPECT_FALSE(marks.isHighlighted(a));                        // plain at the end
    EXPECT_GE(host::application().viewRefreshes() - before, 10); // five blinks at least, each shown twice
    blinkEntities(IdArray());                                    // nothing to blink: returns at once
    refreshView();
    EXPECT_GE(host::application().viewRefreshes() - before, 11);
    EXPECT_EQ(d.db.openObjectCount(), 0);
}

TEST(Display, EntityAtPointAndSelectionFromIds)
{
    Drawing d;
    for (const Point3& at : testing::kPlaces) {
        const EntityId line = d.line({at.x, at.y, 0}, {at.x + 10, at.y, 0});
        // A point 0.3 off the line picks it, one 3 off does not, and a null id never matches.
        EXPECT_EQ(d.closed(entityAtPoint(Point3(at.x + 5, at.y + 0.3, 0), line)), 1);
        EXPECT_EQ(d.closed(entityAtPoint(Point3(at.x + 5, at.y + 3, 0), line)), 0);
        EXPECT_EQ(d.closed(entityAtPoint(Point3(at.x + 5, at.y, 0), EntityId())), 0);
    }
    const EntityId a = d.line({0, 5, 0}, {1, 5, 0});
    host::SelectionSetName set;
    selectionFromIds(idArray({a, EntityId(), a}), set);
    long count = 0;
    ASSERT_EQ(host::application().selectionSets().length(set, count), host::rt::kNormal);
    // The null id is skipped, and the repeated one is counted once.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(host::application().selectionSets().free(set), host::rt::kNormal);
    selectionFromIds(idArray({EntityId()}), set);
    // With no usable id, no set is made.
    EXPECT_TRUE(set.isNull());
}

TEST(Display, DrawOrderByCommandAndDirectly)
{
    Drawing d;
    const EntityId a = d.line({0, 0, 0}, {1, 0, 0}), b = d.line({0, 1, 0}, {1, 1, 0});
    const EntityId c = d.line({0, 2, 0}, {1, 2, 0});
    host::ResultBuffer* echo = host::buildList(host::kind::kShort, 1, 0);
    // CMDECHO is 1 here, so the later checks can show it was off during the commands and restored
    // afterwards.
    ASSERT_EQ(host::application().setVariable("CMDECHO", echo), host::rt::kNormal);
    host::freeList(echo);
    const std::size_t logged = host::application().commandLine().text().size();
    sendToBackByCommand(idArray({c}));
    // Sending c to back puts it first in the order.
    EXPECT_EQ(drawOrder(d), (std::vector<host::ObjectId>{c, a, b}));
    bringToFrontByCommand(idArray({c, a}));
    // Bringing c and a to front moves both to the end, in the order c, a.
    EXPECT_EQ(drawOrder(d), (std::vector<host::ObjectId>{b, c, a}));
    EXPECT_EQ(host::application().commandLine().text().size(), logged); // run without echo
    EXPECT_EQ(shortVariable("CMDECHO"), 1);
    bringToFrontByCommand(IdArray()); // no set, no command
    EXPECT_EQ(d.db.openObjectCount(), 0);
    EXPECT_EQ(host::application().selectionSets().openCount(), 0);

    const int control = shortVariable("DRAWORDERCTL");
    // The direct call moves b to the end without a command and leaves DRAWORDERCTL as it was.
    EXPECT_EQ(d.closed(bringToFront(b)), 1);
    EXPECT_EQ(drawOrder(d), (std::vector<host::ObjectId>{c, a, b}));
    EXPECT_EQ(shortVariable("DRAWORDERCTL"), control);
    EXPECT_EQ(d.closed(bringToFront(EntityId())), 0);
}

} // namespace
} // namespace terrain
