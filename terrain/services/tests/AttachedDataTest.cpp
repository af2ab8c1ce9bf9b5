/*
 * Tests the extended-data and record services on a single line in a test drawing. Each case builds
 * result-buffer chains with host::buildList, passes them in, reads back the chains the services
 * hand out, flattens them with taken and frees them. The tests cover setting, appending, reading
 * and removing extended data under an application name. They check that a refused call leaves both
 * the drawing's dump and the caller's chain pointer unchanged, and that records are kept in an
 * extension dictionary that only writes create.
 */
#include "terrain/services/AttachedData.h"

#include "host/core/ValueKind.h"
#include "host/entities/DrawingDump.h"
#include "terrain/testing/DrawingFixture.h"

#include <string>
#include <vector>

namespace terrain {
namespace {

using testing::Drawing;

// A chain's elements as "code:text" (texts) or "code" (other kinds); the chain is freed.
std::vector<std::string> taken(host::ResultBuffer* chain)
{
    std::vector<std::string> elements;
    // The chain is walked by its next links. A text element shows as "code:text", and any other
    // kind as its code alone; for example, a 1070 integer element becomes "1070".
    for (const host::ResultBuffer* e = chain; e != nullptr; e = e->next) {
        const bool text = host::valueKindOf(e->kind) == host::ValueKind::Text;
        elements.push_back(std::to_string(e->kind) + (text ? std::string(":") + e->value.text : std::string()));
    }
    // taken frees the chain, so each test builds a new chain before the next call that takes one.
    host::freeList(chain);
    return elements;
}

using Elements = std::vector<std::string>;

class AttachedDataTest : public ::testing::Test {
protected:
    Drawing d;
    EntityId line = d.line({0, 0, 0}, {1, 1, 0});
};

TEST_F(AttachedDataTest, ExtendedDataIsSetAppendedReadAndRemoved)
{
    // Appending to an object without data for the name sets it.
    host::ResultBuffer* chain = host::buildList(1000, "first", 0);
    // The pointer to the caller's first element is kept to check where the service links it into
    // the chain it hands back.
    const host::ResultBuffer* callers = chain;
    ASSERT_EQ(d.closed(appendXData(line, "SURVEY", chain)), 1);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->next, callers); // the caller's own element is linked behind the stored head
    // The stored data starts with a 1001 element naming the application, ahead of the caller's own
    // elements.
    EXPECT_EQ(taken(chain), (Elements{"1001:SURVEY", "1000:first"}));

    chain = host::buildList(1000, "second", 1070, 7, 0);
    ASSERT_EQ(d.closed(appendXData(line, "SURVEY", chain)), 1);
    // A second append adds behind the existing data: first, then second, with still only one 1001
    // head.
    EXPECT_EQ(taken(chain), (Elements{"1001:SURVEY", "1000:first", "1000:second", "1070"}));
    // The read asks for "survey" in lower case and gets the SURVEY data, so the application name
    // matches regardless of letter case.
    ASSERT_EQ(d.closed(readXData(line, "survey", chain)), 1);
    EXPECT_EQ(taken(chain), (Elements{"1001:SURVEY", "1000:first", "1000:second", "1070"}));

    chain = host::buildList(1000, "only", 0);
    // setXData replaces the whole earlier data, not only its first element.
    ASSERT_EQ(d.closed(setXData(line, "SURVEY", chain)), 1);
    EXPECT_EQ(taken(chain), (Elements{"1001:SURVEY", "1000:only"}));

    EXPECT_EQ(d.closed(removeXData(line, "SURVEY")), 1);
    chain = host::buildList(1000, "stale", 0);
    host::freeList(chain);
    // chain holds an already freed pointer on the way in; a read of absent data still answers 1
    // and must overwrite it with null.
    ASSERT_EQ(d.closed(readXData(line, "SURVEY", chain)), 1);
    EXPECT_EQ(chain, nullptr);
}

TEST_F(AttachedDataTest, RefusedExtendedDataChangesNothing)
{
    host::ResultBuffer* chain = host::buildList(1000, "kept", 0);
    ASSERT_EQ(setXData(line, "SURVEY", chain), 1);
    host::freeList(chain);
    // The dump is taken after the setup write, so every refused call below is compared with a
    // drawing that already has SURVEY data.
    const std::string before = host::dumpDrawing(d.db);

    const std::string tooLong(300, 'x'); // a text of extended data holds at most 255 bytes
    struct Case {
        const char* why;
        EntityId id;
        const char* application;
        host::ResultBuffer* chain;
    };
    const Case cases[] = {
        {"a text too long", line, "SURVEY", host::buildList(1000, tooLong.c_str(), 0)},
        {"a new application with a text too long", line, "OTHER", host::buildList(1000, tooLong.c_str(), 0)},
        {"no object", EntityId(), "SURVEY", host::buildList(1000, "x", 0)},
        {"no application name", line, "", host::buildList(1000, "x", 0)},
    };
    for (const Case& c : cases) {
        host::ResultBuffer* given = c.chain;
        EXPECT_EQ(d.closed(setXData(c.id, c.application, given)), 0) << c.why;
        // given is passed by reference, and a refused call must not replace it; that is why the
        // test frees it itself afterwards.
        EXPECT_EQ(given, c.chain) << c.why; // the caller keeps its chain
        EXPECT_EQ(d.closed(appendXData(c.id, c.application, given)), 0) << c.why;
        EXPECT_EQ(given, c.chain) << c.why;
        host::freeList(given);
    }
    EXPECT_EQ(host::dumpDrawing(d.db), before);
    // A refused write under a new application name must not register that name either.
    EXPECT_FALSE(d.db.isApplicationRegistered("OTHER"));
    host::ResultBuffer* read = nullptr;
    // A read with a null id answers 0 and leaves read null.
    EXPECT_EQ(d.closed(readXData(EntityId(), "SURVEY", read)), 0);
    EXPECT_EQ(read, nullptr);
}

TEST_F(AttachedDataTest, RecordsLiveInTheExtensionDictionaryMadeOnlyByWrites)
{
    host::ResultBuffer* chain = nullptr;
    // Before any write, a read and a remove of a record both answer 0.
    EXPECT_EQ(d.closed(readRecord(line, "LEVELS", chain)), 0);
    EXPECT_EQ(d.closed(removeRecord(line, "LEVELS")), 0);
    {
        host::ObjectPtr<host::Entity> entity;
        ASSERT_EQ(d.db.openObject(entity, line, host::OpenMode::Read), host::ErrorStatus::eOk);
        // The read and remove above must not have created an extension dictionary.
        EXPECT_TRUE(entity->extensionDictionary().isNull()); // a read made none
    }

    chain = host::buildList(1000, "a", 40, 1.5, 0);
    ASSERT_EQ(d.closed(setRecord(line, "LEVELS", chain)), 1);
    host::freeList(chain);
    chain = host::buildList(1000, "b", 0);
    const host::ResultBuffer* callers = chain;
    // The lower-case "levels" reaches the LEVELS record. Unlike appendXData, the caller's chain is
    // replaced by a new chain rather than linked in.
    ASSERT_EQ(d.closed(appendRecord(line, "levels", chain)), 1);
    ASSERT_NE(chain, callers);
    // Records carry no 1001 head: only the 1000 texts and the 40 real, in the order they were
    // written.
    EXPECT_EQ(taken(chain), (Elements{"1000:a", "40", "1000:b"}));
    ASSERT_EQ(d.closed(readRecord(line, "LEVELS", chain)), 1);
    EXPECT_EQ(taken(chain), (Elements{"1000:a", "40", "1000:b"}));

    // A record that cannot be kept (a selection set) is refused whole.
    const std::uint64_t set[2] = {1, 1};
    // The chain holds a single selection-set element made from two 64-bit words.
    chain = host::buildList(host::kind::kSelectionSet, set, 0);
    EXPECT_EQ(d.closed(setRecord(line, "OTHER", chain)), 0);
    // Appending it to the existing LEVELS record is refused as well, and the refused set does not
    // create an OTHER record.
    EXPECT_EQ(d.closed(appendRecord(line, "LEVELS", chain)), 0);
    host::freeList(chain);
    EXPECT_EQ(d.closed(readRecord(line, "OTHER", chain)), 0);

    EXPECT_EQ(d.closed(removeRecord(line, "LEVELS")), 1);
    EXPECT_EQ(d.closed(readRecord(line, "LEVELS", chain)), 0);
    // After a successful remove, a second remove of the same record answers 0.
    EXPECT_EQ(d.closed(removeRecord(line, "LEVELS")), 0);

    chain = host::buildList(1000, "fresh", 0);
    ASSERT_EQ(d.closed(appendRecord(line, "NEW", chain)), 1); // appending to no record makes it
    EXPECT_EQ(taken(chain), (Elements{"1000:fresh"}));
}

} // namespace
} // namespace terrain
