/*
 * Checks the layer functions: finding and creating layers by name, layer colours, the off, frozen
 * and locked flags, the current layer, erasing, listing entities on a layer and merging layers.
 * Layer names are compared without regard to case, but always in full. Many tests hold a function
 * to all or nothing: a refused colour or flag must not leave a half-made or partly changed layer
 * behind. The helpers layerCount and onLayer read back through the module's own listing functions.
 */
#include "terrain/database/Layers.h"

#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/entities/DrawingDump.h"
#include "terrain/database/EntityProperties.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

// Number of layers in the drawing, counted from layerNames.
int layerCount()
{
    TextList names;
    layerNames(names);
    return names.count();
}

TEST(Layers, IdCreateAddsOnlyWhatIsAbsent)
{
    Drawing d;
    EntityId zero, again, made;
    // The fresh drawing already has layer 0, so asking for it returns its id and adds nothing.
    EXPECT_EQ(d.closed(layerIdCreate("0", zero)), 1);
    EXPECT_EQ(zero, d.db.layerZeroId());
    EXPECT_EQ(layerCount(), 1);
    EXPECT_EQ(d.closed(layerIdCreate("CONTOUR", made)), 1);
    EXPECT_EQ(layerCount(), 2);
    EXPECT_EQ(d.closed(layerIdCreate("contour", again)), 1); // names ignore case
    EXPECT_EQ(again, made);
    EXPECT_EQ(layerCount(), 2);
    // An empty name and a 256-character name are refused, and no layer is added.
    EXPECT_EQ(d.closed(layerIdCreate("", made)), 0);
    EXPECT_EQ(d.closed(layerIdCreate(std::string(256, 'x'), made)), 0);
    EXPECT_EQ(layerCount(), 2);
    TextList names;
    layerNames(names);
    // The stored name keeps the case of the call that created it.
    EXPECT_EQ(names.at(1), "CONTOUR");
    EntityId found;
    EXPECT_EQ(d.closed(layerId("Contour", found)), 1);
    EXPECT_EQ(found, made);
    EXPECT_EQ(d.closed(layerExists("NONE")), 0);
}

TEST(Layers, ColouredCreationKeepsAPresentLayerAndRefusesBadColours)
{
    Drawing d;
    EntityId id;
    EXPECT_EQ(d.closed(layerCreateColored("RED", 1, id)), 1);
    EntityId same;
    // RED already exists, so the colour 5 is ignored and its colour stays 1.
    EXPECT_EQ(d.closed(layerCreateColored("RED", 5, same)), 1);
    EXPECT_EQ(same, id);
    host::ObjectPtr<host::LayerTableRecord> red;
    ASSERT_EQ(d.db.openObject(red, id, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(red->colorIndex(), 1);
    red.close();
    // ByBlock, ByLayer, beyond 255 and an int that would wrap to 1: no layer is left half made.
    for (const int bad : {0, 256, -3, 65537}) {
        // 65537 is 0x10001; its low 16 bits are 1, so a narrowed value would pass as red.
        EXPECT_EQ(d.closed(layerCreateColored("BAD", bad, id)), 0) << bad;
        EXPECT_EQ(layerExists("BAD"), 0) << bad;
        EXPECT_EQ(d.closed(setLayerColor("RED", bad)), 0) << bad;
    }
    EXPECT_EQ(d.closed(setLayerColor("RED", 200)), 1);
    EXPECT_EQ(d.closed(setLayerColor("ABSENT", 2)), 0);
}

TEST(Layers, FlagsAreSetTogetherOrNotAtAll)
{
    Drawing d;
    EntityId id;
    ASSERT_EQ(layerIdCreate("L", id), 1);
    int off = -1, frozen = -1, locked = -1;
    // Any nonzero value sets a flag: locked is passed as 7 but reads back as 1, which makes the
    // weighted sum 1 + 2 + 4 = 7.
    EXPECT_EQ(d.closed(setLayerFlags("L", 1, 1, 7)), 1);
    EXPECT_EQ(d.closed(layerFlags("L", off, frozen, locked)), 1);
    EXPECT_EQ(off + frozen * 2 + locked * 4, 7);
    // setLayerOff changes only the off flag, and frozen stays 1.
    EXPECT_EQ(d.closed(setLayerOff("L", 0)), 1);
    EXPECT_EQ(d.closed(layerFlags("L", off, frozen, locked)), 1);
    EXPECT_EQ(off, 0);
    EXPECT_EQ(frozen, 1);
    // The current layer cannot be frozen: its off flag, set first, is not left behind.
    EXPECT_EQ(d.closed(setLayerFlags("0", 1, 1, 0)), 0);
    EXPECT_EQ(d.closed(layerFlags("0", off, frozen, locked)), 1);
    EXPECT_EQ(off + frozen + locked, 0);
    // An absent layer gives 0.
    EXPECT_EQ(d.closed(layerFlags("ABSENT", off, frozen, locked)), 0);

    ASSERT_EQ(setLayerOff("L", 1), 1);
    IdArray on;
    on.append(EntityId(5));
    // L is now off, so only layer 0 is listed, and the stale id 5 is replaced.
    layerIdsOn(on);
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(on[0], d.db.layerZeroId());
    TextList names;
    names.add("L");
    names.add("0");
    names.add("ABSENT");
    IntArray states;
    // Returns the number of names handled, and an absent name is reported as 0, the same as a
    // layer that is on.
    EXPECT_EQ(d.closed(layerOffStates(names, states)), 3);
    ASSERT_EQ(states.count(), 3);
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[1], 0);
    EXPECT_EQ(states[2], 0);
}

TEST(Layers, NameOfAnIdStartsAtTheDefaultLayerName)
{
    Drawing d;
    EntityId id;
    ASSERT_EQ(layerIdCreate("SURVEY", id), 1);
    std::string name;
    EXPECT_EQ(d.closed(layerNameOf(id, name)), 1);
    EXPECT_EQ(name, "SURVEY");
    name = "stale";
    // The linetype table is not a layer, so the call fails and the name is set to the default
    // layer name, 0.
    EXPECT_EQ(d.closed(layerNameOf(d.db.linetypeTableId(), name)), 0);
    EXPECT_EQ(name, "0");
    EXPECT_EQ(d.closed(layerNameOf(EntityId(), name)), 0);
}

// Absent: added and made current, and the previous layer comes back; a second call adds nothing. Present and
// frozen, off and locked: thawed first, then made current.
TEST(Layers, MakeLayerCurrent)
{
    Drawing d;
    EntityId previous;
    // previous receives the layer that was current before the call.
    EXPECT_EQ(d.closed(makeLayerCurrent("TABLE", previous)), 1);
    EXPECT_EQ(previous, d.db.layerZeroId());
    EXPECT_EQ(layerCount(), 2);
    EntityId table;
    ASSERT_EQ(layerId("TABLE", table), 1);
    EXPECT_EQ(d.db.currentLayerId(), table);
    // TABLE is already current, so previous is TABLE itself and no layer is added.
    EXPECT_EQ(d.closed(makeLayerCurrent("TABLE", previous)), 1);
    EXPECT_EQ(previous, table);
    EXPECT_EQ(layerCount(), 2);

    EntityId frozen;
    ASSERT_EQ(layerIdCreate("FROZEN", frozen), 1);
    ASSERT_EQ(setLayerFlags("FROZEN", 1, 1, 1), 1);
    // FROZEN is off, frozen and locked; it is switched on, thawed and unlocked, then made current.
    EXPECT_EQ(d.closed(makeLayerCurrent("FROZEN", previous)), 1);
    EXPECT_EQ(d.db.currentLayerId(), frozen);
    int off, isFrozen, locked;
    ASSERT_EQ(layerFlags("FROZEN", off, isFrozen, locked), 1);
    EXPECT_EQ(off + isFrozen + locked, 0);

    // A name the host refuses: nothing added, the current layer stays.
    EXPECT_EQ(d.closed(makeLayerCurrent(std::string(300, 'n'), previous)), 0);
    EXPECT_EQ(d.db.currentLayerId(), frozen);
    // Even when the call fails, previous holds the current layer.
    EXPECT_EQ(previous, frozen);
}

TEST(Layers, EraseRefusesLayersTheDrawingNeeds)
{
    Drawing d;
    EntityId empty, used, current;
    ASSERT_EQ(layerIdCreate("EMPTY", empty), 1);
    ASSERT_EQ(layerIdCreate("USED", used), 1);
    ASSERT_EQ(setLayerById(d.line({0, 0, 0}, {1, 0, 0}), used), 1);
    ASSERT_EQ(makeLayerCurrent("CURRENT", current), 1);
    for (const char* name : {"0", "CURRENT", "USED", "ABSENT"})
        EXPECT_EQ(d.closed(eraseLayer(name)), 0) << name;
    EXPECT_EQ(layerExists("USED"), 1);
    EXPECT_EQ(d.closed(eraseLayer("EMPTY")), 1);
    EXPECT_EQ(layerExists("EMPTY"), 0);
}

// Ids of the entities on a layer. A null id is put in first so that a list which was not cleared
// shows up.
std::vector<EntityId> onLayer(const std::string& name)
{
    IdArray ids;
    ids.append(EntityId());
    entitiesOnLayer(name, ids);
    return testing::idsOf(ids);
}

TEST(Layers, EntitiesOnALayerByItsWholeName)
{
    Drawing d;
    const EntityId a = d.line({0, 0, 0}, {1, 0, 0}), b = d.line({0, 1, 0}, {1, 1, 0});
    const EntityId c = d.line({0, 2, 0}, {1, 2, 0});
    const std::string longName(255, 'L'), similar = std::string(254, 'L') + "M";
    ASSERT_EQ(setLayerByName(a, longName), 1);
    ASSERT_EQ(setLayerByName(b, similar), 1); // the same first 254 characters
    ASSERT_EQ(setLayerByName(c, "A#1"), 1);
    ASSERT_EQ(setLayerOff("A#1", 1), 1); // off layers count too
    // Matching is done on the whole name, so b, whose layer name shares the first 254 characters,
    // is not found; the lookup ignores case, as a#1 shows.
    EXPECT_EQ(onLayer(longName), std::vector<EntityId>{a});
    EXPECT_EQ(onLayer("a#1"), std::vector<EntityId>{c});
    // The '#' is taken literally, so A51 does not find A#1.
    EXPECT_EQ(onLayer("A51"), std::vector<EntityId>());
    EXPECT_EQ(onLayer("ABSENT"), std::vector<EntityId>());
    // Erasing through the layer leaves no object open and removes only b.
    eraseEntitiesOnLayer(similar);
    EXPECT_EQ(d.db.openObjectCount(), 0);
    EXPECT_EQ(onLayer(similar), std::vector<EntityId>());
    EXPECT_EQ(onLayer(longName), std::vector<EntityId>{a});
}

TEST(Layers, MergeMovesEverythingAndLosesNothing)
{
    Drawing d;
    TextList none;
    TextList names;
    for (const char* name : {"OLD1", "OLD2", "TARGET", "ABSENT"})
        names.add(name);
    // An empty target name or an empty list of names fails.
    EXPECT_EQ(d.closed(mergeLayers(names, "")), 0);
    EXPECT_EQ(d.closed(mergeLayers(none, "TARGET")), 0);

    const EntityId a = d.line({0, 0, 0}, {1, 0, 0}), b = d.line({0, 1, 0}, {1, 1, 0});
    ASSERT_EQ(setLayerByName(a, "OLD1"), 1);
    ASSERT_EQ(setLayerByName(b, "OLD2"), 1);
    ASSERT_EQ(setLayerFlags("OLD2", 1, 1, 1), 1); // switched on, thawed and unlocked before its entities move
    // An entity of a block definition on OLD1: no selection of the drawing finds it, so OLD1 must stay for it.
    {
        auto block = std::make_unique<host::BlockTableRecord>();
        block->setName("B");
        host::ObjectPtr<host::BlockTable> blocks;
        ASSERT_EQ(d.db.openObject(blocks, d.db.blockTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        host::ObjectId blockId, member;
        ASSERT_EQ(blocks->add(block, blockId), host::ErrorStatus::eOk);
        blocks.close();
        host::ObjectPtr<host::BlockTableRecord> record;
        ASSERT_EQ(d.db.openObject(record, blockId, host::OpenMode::Write), host::ErrorStatus::eOk);
        std::unique_ptr<host::Entity> inBlock = std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0));
        EntityId old1;
        ASSERT_EQ(layerId("OLD1", old1), 1);
        inBlock->setLayer(old1);
        ASSERT_EQ(host::appendEntity(*record, inBlock, member), host::ErrorStatus::eOk);
    }
    // The list also holds TARGET itself and an absent layer, and the call still succeeds.
    EXPECT_EQ(d.closed(mergeLayers(names, "TARGET")), 1);
    EXPECT_EQ(onLayer("TARGET"), (std::vector<EntityId>{a, b}));
    EXPECT_EQ(layerExists("OLD1"), 1); // kept for the block's entity
    EXPECT_EQ(layerExists("OLD2"), 0);
    EntityId target, current;
    ASSERT_EQ(layerId("TARGET", target), 1);
    ASSERT_EQ(makeLayerCurrent("TARGET", current), 1);
    // previous equals TARGET, which shows that the merge left TARGET as the current layer.
    EXPECT_EQ(current, target);
    EXPECT_EQ(d.closed(mergeLayers(names, "TARGET")), 0); // nothing left to move
}

} // namespace
} // namespace terrain
