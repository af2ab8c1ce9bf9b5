#include "installlog/InstallLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using installlog::EntryKind;

std::vector<std::string> Values(const std::string& text, EntryKind kind) {
    std::vector<std::string> values;
    std::int32_t cursor = 0, start = 0, length = 0;
    while (installlog::FindEntry(text, kind, cursor, start, length)) values.push_back(text.substr(start, length));
    EXPECT_EQ(installlog::CountEntries(text, kind), static_cast<int>(values.size()));
    return values;
}

TEST(InstallLogEntries, EachPassFindsItsOwnKindWhereverItStands) {
    struct Case {
        const char* what;
        std::string text;
        EntryKind kind;
        std::vector<std::string> values;
    };
    const std::string interleaved =
        "Made Dir: C:\\P\\A\nFile Copy: C:\\P\\A\\1\nReg Ctrl: C:\\P\\Controls\\x.ocx\nMade Dir: C:\\P\\A\\B\n"
        "RegDB Key: 2,SOFTWARE\\X\nFile Copy: C:\\P\\A\\B\\2\n";
    const Case cases[] = {
        {"empty text", "", EntryKind::FileCopy, {}},
        {"interleaved, files", interleaved, EntryKind::FileCopy, {"C:\\P\\A\\1", "C:\\P\\A\\B\\2"}},
        {"interleaved, folders", interleaved, EntryKind::MadeDir, {"C:\\P\\A", "C:\\P\\A\\B"}},
        {"interleaved, controls", interleaved, EntryKind::RegCtrl, {"C:\\P\\Controls\\x.ocx"}},
        {"interleaved, keys", interleaved, EntryKind::RegDbKey, {"2,SOFTWARE\\X"}},
        {"last line without line feed", "File Copy: a\nFile Copy: b", EntryKind::FileCopy, {"a", "b"}},
        {"carriage return before the line feed", "File Copy: a\r\nFile Copy: b\r\n", EntryKind::FileCopy, {"a", "b"}},
        {"carriage returns alone", "File Copy: a\rFile Copy: b\r", EntryKind::FileCopy, {"a", "b"}},
        {"marker inside a line", "xyzFile Copy: a\n", EntryKind::FileCopy, {"a"}},
        {"marker at the very end", "File Copy: ", EntryKind::FileCopy, {""}},
        {"marker without its blank", "File Copy:a\n", EntryKind::FileCopy, {}},
        {"double-byte value", "File Copy: C:\\图框\\乗\\A3.dwg\n", EntryKind::FileCopy, {"C:\\图框\\乗\\A3.dwg"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Values(c.text, c.kind), c.values) << c.what;
}

TEST(InstallLogEntries, ACursorOutsideTheTextFindsNothing) {
    const std::string text = "File Copy: a\n";
    for (std::int32_t cursor : {-1, 14, 1 << 30}) {
        std::int32_t start = 7, length = 7, moved = cursor;
        EXPECT_FALSE(installlog::FindEntry(text, EntryKind::FileCopy, moved, start, length)) << cursor;
        EXPECT_EQ(moved, cursor);
    }
}

TEST(InstallLogEntries, RegistryLinesRoundTripThroughTheirRootCodes) {
    struct Case {
        HKEY written;
        const char* code;
        HKEY readBack;
    };
    const Case cases[] = {
        {HKEY_CLASSES_ROOT, "0", HKEY_CLASSES_ROOT},   {HKEY_CURRENT_USER, "1", HKEY_CURRENT_USER},
        {HKEY_LOCAL_MACHINE, "2", HKEY_LOCAL_MACHINE}, {HKEY_USERS, "3", HKEY_USERS},
        {HKEY_CURRENT_CONFIG, "4", HKEY_CURRENT_CONFIG}, {HKEY_PERFORMANCE_DATA, "4", HKEY_CURRENT_CONFIG},
    };
    for (const Case& c : cases) {
        const std::string line = installlog::FormatRegKey(c.written, "SOFTWARE\\Velmark\\a,b");
        EXPECT_EQ(line, std::string("RegDB Key: ") + c.code + ",SOFTWARE\\Velmark\\a,b\n");
        std::int32_t cursor = 0, start = 0, length = 0;
        ASSERT_TRUE(installlog::FindEntry(line, EntryKind::RegDbKey, cursor, start, length));
        std::string code, key;
        ASSERT_TRUE(installlog::SplitRegKey(line.substr(start, length), code, key));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(key, "SOFTWARE\\Velmark\\a,b");  // split at the first comma only
        EXPECT_EQ(installlog::RootFromCode(code), c.readBack);
    }
}

TEST(InstallLogEntries, AnyCodeButTheFourDigitsReadsAsTheCurrentConfigurationAndNoCommaIsNoKey) {
    for (const char* code : {"4", "5", "02", "2 ", "", "HKLM"})
        EXPECT_EQ(installlog::RootFromCode(code), HKEY_CURRENT_CONFIG) << code;
    std::string code = "kept", key = "kept";
    EXPECT_FALSE(installlog::SplitRegKey("2SOFTWARE\\X", code, key));
    EXPECT_EQ(code, "kept");
    EXPECT_TRUE(installlog::SplitRegKey(",SOFTWARE\\X", code, key));
    EXPECT_EQ(code, "");
}

}  // namespace
