#include "framework/Strings.h"

#include <gtest/gtest.h>

namespace {

// "乗" is a double-byte character whose trail byte is 0x5C, the code of a backslash.
const std::string kTrailBackslashChar = "乗";

TEST(StringHelpers, SeparatorsAreFoundByCharacterNotByByte) {
    const std::string path = "C:\\" + kTrailBackslashChar + "\\" + kTrailBackslashChar;
    EXPECT_EQ(FindLastBackslash(path), 2 + 1 + 2u);
    EXPECT_FALSE(EndsWithSeparator(path));
    EXPECT_EQ(WithBackslash(path), path + "\\");
    EXPECT_EQ(WithBackslash(path + "\\"), path + "\\");
    EXPECT_EQ(FindLastBackslash(kTrailBackslashChar), std::string::npos);
}

TEST(StringHelpers, TrimAndCompare) {
    EXPECT_EQ(Trim("  C:\\Orvex \t\r\n"), "C:\\Orvex");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimRight(" a "), " a");
    EXPECT_TRUE(EqualsNoCase("SETUP.EXE", "setup.exe"));
    EXPECT_FALSE(EqualsNoCase("setup.exe", "setup.ex"));
}

TEST(StringHelpers, OnlyPathsFromADriveRootOrAShareAreRooted) {
    const std::pair<std::string, bool> cases[] = {
        {"C:\\Program Files\\Velmark\\Orvex\\", true},
        {"d:\\", true},
        {"E:/Orvex", true},
        {"\\\\server\\share\\Orvex", true},
        {"\\\\" + kTrailBackslashChar + "\\share", true},  // the server's name holds a 0x5C trail byte
        {"Orvex", false},
        {"Velmark\\Orvex", false},
        {"C:Orvex\\x", false},  // relative to the drive's current folder
        {"\\Orvex\\x", false},  // relative to the current drive
        {"\\\\server", false},
        {"\\\\server\\", false},
        {"\\\\\\share", false},
        {"1:\\Orvex", false},
        {"", false},
    };
    for (const auto& [path, rooted] : cases) EXPECT_EQ(HasDriveOrShareRoot(path), rooted) << path;
}

}  // namespace
