/*
 * Checks file listing in a folder. listFiles lists by wildcard pattern, and listFilesWithPrefix
 * also keeps only names longer than a given prefix. The fixture builds a fresh folder for each
 * run, holding names that differ in case, punctuation and extension, a hidden file, a README with
 * no extension and a directory named like a drawing. Results come back sorted, and each call
 * replaces the list's contents.
 */
#include "terrain/database/Files.h"

#include "terrain/testing/DrawingFixture.h"

#include <filesystem>
#include <fstream>

namespace terrain {
namespace {

using testing::textsOf;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed gives each run its own folder name, and any leftover folder is removed
        // first.
        folder = std::filesystem::temp_directory_path() /
                 ("terrain-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(folder);
        // A directory whose name matches *.dwg, which must not be listed.
        std::filesystem::create_directories(folder / "ABX.dwg");
        for (const char* name : {"AB.dwg", "ABC.dwg", "abd.DWG", "A-B.dwg", ".hidden.dwg", "plan.dxf", "README"})
            std::ofstream(folder / name) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(FilesTest, NamesByPatternAndPrefix)
{
    const std::filesystem::path before = std::filesystem::current_path();
    TextList names;
    names.add("stale");
    listFiles(folder.string(), "*.dwg", names);
    // The extension matches without regard to case (abd.DWG); the hidden file, the directory and
    // the stale entry are left out.
    EXPECT_EQ(textsOf(names), (std::vector<std::string>{"A-B.dwg", "AB.dwg", "ABC.dwg", "abd.DWG"}));
    listFiles(folder.string(), "A?.dwg", names); // "." is only a dot, "?" one character
    EXPECT_EQ(textsOf(names), (std::vector<std::string>{"AB.dwg"}));
    listFiles(folder.string(), "*.*", names);
    EXPECT_EQ(names.count(), 6);
    // Listing must leave the process's working directory as it was.
    EXPECT_EQ(std::filesystem::current_path(), before);

    const std::string dir = folder.string();
    struct Case {
        const char* prefix;
        std::vector<std::string> expected;
    };
    // The prefix AB keeps ABC but not AB (not longer than the prefix).
    const Case cases[] = {
        {"AB", {"AB.dwg", "ABC.dwg"}}, {"ABC", {"ABC.dwg"}}, {"", {"A-B.dwg", "AB.dwg", "ABC.dwg", "abd.DWG"}}};
    for (const Case& c : cases) {
        ASSERT_EQ(listFilesWithPrefix(dir, c.prefix, "*.dwg", names), 1);
        EXPECT_EQ(textsOf(names), c.expected) << c.prefix;
    }
    // AB.dwg is the only file with that prefix and is not longer than it, so nothing is listed.
    ASSERT_EQ(listFilesWithPrefix(dir, "AB.dwg", "*", names), 1);
    EXPECT_EQ(names.count(), 0);
    // An empty folder name, an empty pattern or an absent folder fails and leaves the list empty.
    EXPECT_EQ(listFilesWithPrefix("", "A", "*", names), 0);
    EXPECT_EQ(listFilesWithPrefix(dir, "A", "", names), 0);
    EXPECT_EQ(listFilesWithPrefix((folder / "absent").string(), "A", "*", names), 0);
    EXPECT_EQ(names.count(), 0);
}

} // namespace
} // namespace terrain
