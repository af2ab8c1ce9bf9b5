#include "terrain/database/NamedRecords.h"

#include "host/database/Dictionary.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

std::vector<std::string> keysOf(const std::string& section)
{
    TextList keys;
    keys.add("stale");
    EXPECT_EQ(namedRecordKeys(section, keys), 0);
    std::vector<std::string> v;
    for (int i = 0; i < keys.count(); ++i)
        v.push_back(keys.at(i));
    return v;
}

// The texts of a list, which is freed.
std::vector<std::string> textsOf(host::ResultBuffer* list)
{
    std::vector<std::string> texts;
    for (const host::ResultBuffer* e = list; e != nullptr; e = e->next)
        texts.push_back(e->kind == host::kind::kText ? e->value.text : "?");
    host::freeList(list);
    return texts;
}

bool hasSection(const Drawing& d, const std::string& section)
{
    host::ObjectPtr<host::Dictionary> named;
    EXPECT_EQ(d.db.openObject(named, d.db.namedObjectsDictionaryId(), host::OpenMode::Read), host::ErrorStatus::eOk);
    return named->has(section);
}

TEST(NamedRecords, StoreAppendReadAndKeys)
{
    Drawing d;
    host::ResultBuffer* list = host::buildList(host::kind::kText, "one", 0);
    ASSERT_EQ(d.closed(storeNamedRecord("ORVEX_SECTIONS", "b", list)), 1);
    host::freeList(list);
    list = host::buildList(host::kind::kText, "x", 0);
    ASSERT_EQ(d.closed(storeNamedRecord("ORVEX_SECTIONS", "a", list)), 1);
    host::freeList(list);
    EXPECT_EQ(keysOf("ORVEX_SECTIONS"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(keysOf("ABSENT"), std::vector<std::string>());

    // Appending twice with one-element lists leaves the elements in order behind the first.
    for (const char* text : {"two", "three"}) {
        list = host::buildList(host::kind::kText, text, 0);
        ASSERT_EQ(d.closed(appendNamedRecord("ORVEX_SECTIONS", "b", list)), 1);
        host::freeList(list);
    }
    ASSERT_EQ(d.closed(readNamedRecord("orvex_sections", "B", list)), 1);
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"one", "two", "three"}));

    list = host::buildList(host::kind::kText, "fresh", 0);
    ASSERT_EQ(d.closed(appendNamedRecord("NEW", "k", list)), 1); // made when absent
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"fresh"}));

    EXPECT_EQ(d.closed(readNamedRecord("ORVEX_SECTIONS", "none", list)), 0);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(d.closed(readNamedRecord("ABSENT", "none", list)), 0);
    EXPECT_FALSE(hasSection(d, "ABSENT")); // a read makes nothing
    const std::uint64_t set[2] = {1, 1};
    list = host::buildList(host::kind::kSelectionSet, set, 0);
    EXPECT_EQ(d.closed(storeNamedRecord("REFUSED", "k", list)), 0);
    host::freeList(list);
    EXPECT_FALSE(hasSection(d, "REFUSED")); // a refused record leaves no empty section behind
    EXPECT_EQ(d.closed(storeNamedRecord("REFUSED", "", nullptr)), 0);
    EXPECT_FALSE(hasSection(d, "REFUSED"));
}

TEST(NamedRecords, DeletingTheLastKeyRemovesTheSection)
{
    Drawing d;
    for (const char* key : {"a", "b"})
        ASSERT_EQ(storeNamedRecord("S", key, nullptr), 1);
    EXPECT_EQ(d.closed(deleteNamedRecord("S", "a")), 1);
    EXPECT_TRUE(hasSection(d, "S"));
    EXPECT_EQ(d.closed(deleteNamedRecord("S", "a")), 0);
    EXPECT_EQ(d.closed(deleteNamedRecord("S", "b")), 1);
    EXPECT_FALSE(hasSection(d, "S"));
    EXPECT_EQ(keysOf("S"), std::vector<std::string>());
    EXPECT_EQ(d.closed(deleteNamedRecord("S", "b")), 0);
}

} // namespace
} // namespace terrain
