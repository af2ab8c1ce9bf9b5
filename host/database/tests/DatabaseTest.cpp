/*
 * Tests the database's object rules through two small test kinds appended to model space: the
 * standard records of a new drawing, the many-readers-or-one-writer open rule, statuses for bad
 * ids, erased objects, write checks, case-insensitive table names, block definitions built before
 * they are added, the current layer, handles and transactions. Each DatabaseTest fixture checks at
 * teardown that no object is left open, so every test has to close its handles, either by scope or
 * explicitly.
 */
#include "host/database/Database.h"

#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/RegAppTable.h"
#include "host/database/TextStyleTable.h"
#include "host/database/UcsTable.h"
#include "host/database/ViewTable.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using S = ErrorStatus;

// Two small kinds of drawing object, so that the database's rules are tested on the database alone.
class Marker : public DbObject {
public:
    const char* typeName() const override { return "MARKER"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
    int value() const { return value_; }
    // The value goes through assign so that the write check applies; the tests expect
    // eNotOpenForWrite when the marker is only open for read.
    ErrorStatus setValue(int value) { return assign(value_, value); }

private:
    int value_ = 0;
};

class OtherMarker : public DbObject {
public:
    const char* typeName() const override { return "OTHER_MARKER"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
};

class DatabaseTest : public ::testing::Test {
protected:
    // Runs after each test body, by which time the test's ObjectPtr locals have gone out of scope.
    void TearDown() override { EXPECT_EQ(db.openObjectCount(), 0); }

    // Appends a Marker to model space; modelSpace closes on return, so only the new id comes back.
    ObjectId appendMarker()
    {
        ObjectPtr<BlockTableRecord> modelSpace;
        EXPECT_EQ(db.openObject(modelSpace, db.modelSpaceId(), OpenMode::Write), S::eOk);
        std::unique_ptr<DbObject> marker = std::make_unique<Marker>();
        ObjectId id;
        EXPECT_EQ(modelSpace->appendObject(marker, id), S::eOk);
        return id;
    }

    // Opens the table and then each record for read, in turn; each record handle closes at the end
    // of its loop step.
    template <class Table>
    std::vector<std::string> recordNames(ObjectId tableId)
    {
        std::vector<std::string> names;
        ObjectPtr<Table> table;
        EXPECT_EQ(db.openObject(table, tableId, OpenMode::Read), S::eOk);
        for (ObjectId id : table->recordIds()) {
            ObjectPtr<SymbolTableRecord> record;
            EXPECT_EQ(db.openObject(record, id, OpenMode::Read), S::eOk);
            names.push_back(record->name());
        }
        return names;
    }

    Database db;
};

TEST_F(DatabaseTest, NewDrawingHasItsStandardRecords)
{
    // Names come back in table order, so these lists also check the order in which the standard
    // records were added.
    EXPECT_EQ(recordNames<BlockTable>(db.blockTableId()), (std::vector<std::string>{"*Model_Space", "*Paper_Space"}));
    EXPECT_EQ(recordNames<LayerTable>(db.layerTableId()), (std::vector<std::string>{"0"}));
    EXPECT_EQ(recordNames<LinetypeTable>(db.linetypeTableId()),
              (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous"}));
    EXPECT_EQ(recordNames<TextStyleTable>(db.textStyleTableId()), (std::vector<std::string>{"Standard"}));
    EXPECT_TRUE(recordNames<UcsTable>(db.ucsTableId()).empty());
    EXPECT_TRUE(recordNames<ViewTable>(db.viewTableId()).empty());
    EXPECT_EQ(recordNames<RegAppTable>(db.regAppTableId()), (std::vector<std::string>{"ACAD"}));
    EXPECT_EQ(db.currentLayerId(), db.layerZeroId());

    ObjectPtr<LayerTableRecord> zero;
    ASSERT_EQ(db.openObject(zero, db.layerZeroId(), OpenMode::Read), S::eOk);
    EXPECT_EQ(zero->linetypeId(), db.continuousLinetypeId());
    EXPECT_EQ(zero->colorIndex(), 7);
}

TEST_F(DatabaseTest, OpenRulesManyReadersOrOneWriter)
{
    const ObjectId id = appendMarker();
    struct Case {
        OpenMode first;
        OpenMode second;
        S expected;
    };
    // Two handles on one object: a reader alongside a reader is allowed, while any pairing with a
    // writer is refused with the status of the first handle's mode.
    for (const Case& c :
         {Case{OpenMode::Read, OpenMode::Read, S::eOk}, Case{OpenMode::Read, OpenMode::Write, S::eWasOpenForRead},
          Case{OpenMode::Write, OpenMode::Read, S::eWasOpenForWrite},
          Case{OpenMode::Write, OpenMode::Write, S::eWasOpenForWrite}}) {
        // Declared inside the loop so that both handles close before the next case starts.
        ObjectPtr<Marker> a, b;
        ASSERT_EQ(db.openObject(a, id, c.first), S::eOk);
        EXPECT_EQ(db.openObject(b, id, c.second), c.expected);
        EXPECT_EQ(static_cast<bool>(b), c.expected == S::eOk);
        // A refused open must leave b empty and add nothing to the open count.
        EXPECT_EQ(db.openObjectCount(), c.expected == S::eOk ? 2 : 1);
    }
    EXPECT_EQ(db.openObjectCount(), 0);
}

TEST_F(DatabaseTest, BadIdsGiveStatusesAndLeaveNothingOpen)
{
    const ObjectId marker = appendMarker();
    ObjectPtr<Marker> asMarker;
    ObjectPtr<OtherMarker> asOther;
    EXPECT_EQ(db.openObject(asMarker, ObjectId(), OpenMode::Read), S::eNullObjectId);
    // An id that the database never issued gives eInvalidObjectId, unlike the null id.
    EXPECT_EQ(db.openObject(asMarker, ObjectId(999999), OpenMode::Read), S::eInvalidObjectId);
    EXPECT_EQ(db.openObject(asOther, marker, OpenMode::Write), S::eWrongObjectType);
    // Opening checks the kind as well: layer 0 is not a Marker.
    EXPECT_EQ(db.openObject(asMarker, db.layerZeroId(), OpenMode::Read), S::eWrongObjectType);
    EXPECT_FALSE(asMarker);
    EXPECT_EQ(db.openObjectCount(), 0);
    EXPECT_EQ(db.erase(ObjectId()), S::eNullObjectId);
}

TEST_F(DatabaseTest, ErasedObjectsOpenOnlyForReadWhenAsked)
{
    const ObjectId id = appendMarker();
    ASSERT_EQ(db.erase(id), S::eOk);
    // Erasing an object twice is refused rather than ignored.
    EXPECT_EQ(db.erase(id), S::eWasErased);
    ObjectPtr<Marker> marker;
    EXPECT_EQ(db.openObject(marker, id, OpenMode::Write), S::eWasErased);
    // Write is refused even when erased objects are asked for; only read with openErased set
    // succeeds.
    EXPECT_EQ(db.openObject(marker, id, OpenMode::Write, true), S::eWasErased);
    EXPECT_EQ(db.openObject(marker, id, OpenMode::Read), S::eWasErased);
    ASSERT_EQ(db.openObject(marker, id, OpenMode::Read, true), S::eOk);
    EXPECT_TRUE(marker->isErased());
    marker.close();

    ObjectPtr<BlockTableRecord> modelSpace;
    ASSERT_EQ(db.openObject(modelSpace, db.modelSpaceId(), OpenMode::Read), S::eOk);
    EXPECT_TRUE(modelSpace->entityIds().empty());
    // entityIds(true) still lists the erased marker, so the block keeps owning it.
    EXPECT_EQ(modelSpace->entityIds(true).size(), 1u);
    modelSpace.close();

    // Erasing with false un-erases the object, after which a write open succeeds again.
    ASSERT_EQ(db.erase(id, false), S::eOk);
    EXPECT_EQ(db.openObject(marker, id, OpenMode::Write), S::eOk);
}

TEST_F(DatabaseTest, ChangesNeedWriteAccess)
{
    const ObjectId id = appendMarker();
    ObjectPtr<Marker> marker;
    ASSERT_EQ(db.openObject(marker, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(marker->setValue(5), S::eNotOpenForWrite);
    EXPECT_EQ(marker->erase(), S::eNotOpenForWrite);
    // The refused changes leave the value as it was.
    EXPECT_EQ(marker->value(), 0);

    ASSERT_EQ(marker.upgradeOpen(), S::eOk);
    EXPECT_EQ(marker->setValue(5), S::eOk);
    ASSERT_EQ(marker.downgradeOpen(), S::eOk);
    EXPECT_EQ(marker->setValue(6), S::eNotOpenForWrite);
    EXPECT_EQ(marker->value(), 5);

    ObjectPtr<Marker> second;
    ASSERT_EQ(db.openObject(second, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(marker.upgradeOpen(), S::eWasOpenForRead); // two readers: no upgrade
    // Both handles stay open until the test body ends, and they close before TearDown checks the
    // count.
    EXPECT_EQ(db.openObjectCount(), 2);
}

TEST_F(DatabaseTest, SymbolTableNamesAreUniqueIgnoringCase)
{
    ObjectPtr<LayerTable> layers;
    ASSERT_EQ(db.openObject(layers, db.layerTableId(), OpenMode::Read), S::eOk);
    auto record = std::make_unique<LayerTableRecord>();
    ASSERT_EQ(record->setName("Contours"), S::eOk);
    ObjectId id;
    // The table is only open for read, so add refuses and record stays with the caller.
    EXPECT_EQ(layers->add(record, id), S::eNotOpenForWrite);
    ASSERT_EQ(layers.upgradeOpen(), S::eOk);
    ASSERT_EQ(layers->add(record, id), S::eOk);
    // On success, add empties the caller's pointer, since ownership went with the call.
    EXPECT_EQ(record, nullptr);

    auto duplicate = std::make_unique<LayerTableRecord>();
    duplicate->setName("CONTOURS");
    // "CONTOURS" clashes with "Contours" because names ignore case.
    EXPECT_EQ(layers->add(duplicate, id), S::eDuplicateRecordName);
    auto unnamed = std::make_unique<LayerTableRecord>();
    EXPECT_EQ(layers->add(unnamed, id), S::eInvalidInput);
    auto linetype = std::make_unique<LinetypeTableRecord>();
    linetype->setName("Dashed");
    // A LayerTable accepts only layer records, so the linetype record is refused before its name
    // is checked.
    EXPECT_EQ(layers->add(linetype, id), S::eWrongObjectType);

    ObjectId found;
    EXPECT_EQ(layers->getAt("contours", found), S::eOk);
    EXPECT_EQ(layers->getAt("missing", found), S::eKeyNotFound);
    layers.close();

    ObjectPtr<LayerTableRecord> zero;
    ASSERT_EQ(db.openObject(zero, db.layerZeroId(), OpenMode::Write), S::eOk);
    // Renaming layer 0 to the new layer's name is refused through setName's lookup in its table.
    EXPECT_EQ(zero->setName("Contours"), S::eDuplicateRecordName);
    EXPECT_EQ(zero->setColorIndex(256), S::eInvalidInput);
}

TEST_F(DatabaseTest, BlockDefinitionMadeInMemoryBringsItsMembers)
{
    auto block = std::make_unique<BlockTableRecord>();
    ASSERT_EQ(block->setName("Tree"), S::eOk);
    std::unique_ptr<DbObject> marker = std::make_unique<Marker>();
    ObjectId none;
    // A block that is not yet in a database takes the member but issues it no id, so none stays
    // null and entityIds stays empty.
    ASSERT_EQ(block->appendObject(marker, none), S::eOk);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(block->entityIds().empty());

    ObjectPtr<BlockTable> blocks;
    ASSERT_EQ(db.openObject(blocks, db.blockTableId(), OpenMode::Write), S::eOk);
    ObjectId blockId;
    // Adding the block to the table gives its member an id too, as the checks below show.
    ASSERT_EQ(blocks->add(block, blockId), S::eOk);
    blocks.close();

    ObjectPtr<BlockTableRecord> tree;
    ASSERT_EQ(db.openObject(tree, blockId, OpenMode::Read), S::eOk);
    EXPECT_FALSE(tree->isLayout());
    ASSERT_EQ(tree->entityIds().size(), 1u);
    ObjectPtr<Marker> member;
    ASSERT_EQ(db.openObject(member, tree->entityIds()[0], OpenMode::Read), S::eOk);
    EXPECT_EQ(member->ownerId(), blockId);
}

TEST_F(DatabaseTest, CurrentLayerMustBeALiveLayer)
{
    const ObjectId marker = appendMarker();
    // A live object that is not a layer is refused, and the current layer stays layer 0.
    EXPECT_EQ(db.setCurrentLayerId(marker), S::eWrongObjectType);
    EXPECT_EQ(db.setCurrentLayerId(ObjectId()), S::eNullObjectId);
    EXPECT_EQ(db.currentLayerId(), db.layerZeroId());
}

} // namespace
} // namespace host

namespace host {
namespace {

TEST(DatabaseHandles, ObjectsAreFoundByTheirHandle)
{
    Database db;
    const ObjectId zero = db.layerZeroId();
    const std::uint64_t handle = db.peek(zero)->handle();
    EXPECT_EQ(db.idOfHandle(handle), zero);
    // Handles that name no object give a null id rather than a failure status.
    EXPECT_EQ(db.idOfHandle(0), ObjectId());
    EXPECT_EQ(db.idOfHandle(0xFFFFFFFF), ObjectId());
}

// What a file said of an object: a copy for another drawing is another object, so that the tests can tell.
class FileSaid : public KeptData {
public:
    // Each call makes a fresh object, so comparing pointers tells the original kept data apart
    // from a copy without references.
    std::shared_ptr<const KeptData> withoutReferences() const override { return std::make_shared<FileSaid>(); }
};

TEST_F(DatabaseTest, AnAbortedTransactionPutsBackWhatItChangedExactlyAndDropsWhatItAdded)
{
    const ObjectId id = appendMarker();
    const auto said = std::make_shared<const FileSaid>();
    // Registered before its extended data is set on the marker.
    ASSERT_EQ(db.registerApplication("ORVEX"), S::eOk);
    const DataList xdata = {DataValue::ofText(1001, "ORVEX"), DataValue::ofReal(1040, 2.5)};
    {
        // Held in its own scope so the handle closes before any transaction starts, keeping these
        // set-up changes out of every transaction.
        ObjectPtr<Marker> marker;
        ASSERT_EQ(db.openObject(marker, id, OpenMode::Write), S::eOk);
        ASSERT_EQ(marker->setValue(1), S::eOk);
        ASSERT_EQ(marker->setKeptData(said), S::eOk);
        ASSERT_EQ(marker->setXData(xdata), S::eOk);
    }
    TransactionManager& transactions = db.transactionManager();
    // The same steps run twice, first aborted and then ended; the ended pass starts from the state
    // that the abort put back.
    for (const bool abort : {true, false}) {
        SCOPED_TRACE(abort ? "aborted" : "ended");
        Transaction* transaction = transactions.startTransaction();
        Marker* marker = nullptr;
        ASSERT_EQ(transaction->getObject(marker, id, OpenMode::Write), S::eOk);
        ASSERT_EQ(marker->setValue(2), S::eOk);
        ASSERT_EQ(marker->setKeptData(nullptr), S::eOk);
        ASSERT_EQ(marker->setXData({DataValue::ofText(1001, "ORVEX")}), S::eOk); // the group removed
        // appendMarker opens model space for write inside the transaction, so the new marker is
        // noted as added and the write to model space is noted too.
        const ObjectId added = appendMarker();
        ASSERT_EQ(abort ? transactions.abortTransaction() : transactions.endTransaction(), S::eOk);

        ObjectPtr<Marker> after;
        ASSERT_EQ(db.openObject(after, id, OpenMode::Read), S::eOk);
        EXPECT_EQ(after->value(), abort ? 1 : 2);
        // Not a copy fit for another drawing: the very data the file gave, references and all.
        EXPECT_EQ(after->keptData().get(), abort ? said.get() : nullptr);
        // After ending, the application's extended data reads as an empty list; after aborting,
        // both elements come back.
        EXPECT_EQ(after->xData("ORVEX"), abort ? xdata : DataList());
        // Put back at the same address, the object keeps its id.
        EXPECT_EQ(after->id(), id);
        ObjectPtr<Marker> made;
        // An aborted addition is dropped, so its id no longer opens at all.
        EXPECT_EQ(db.openObject(made, added, OpenMode::Read), abort ? S::eInvalidObjectId : S::eOk);
    }
}

} // namespace
} // namespace host
