#include "TestSupport.h"
#include "installlog/InstallLogFile.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

const std::string kText = "Made Dir: C:\\P\\图框\nFile Copy: C:\\P\\图框\\A3.dwg\n";
const std::string kBytes = "Made Dir: C:\\P\\图框\r\nFile Copy: C:\\P\\图框\\A3.dwg\r\n";

TEST(InstallLogFile, WritesCrLfHiddenAndReadsBackTheSameText) {
    TempFolder folder;
    const std::string log = folder / "Uninstall.log";
    installlog::WriteInstallLogFile(log, kText);
    EXPECT_EQ(ReadFileBytes(log), kBytes);
    EXPECT_EQ(AttributesBesidesArchive(log), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(FileExists(installlog::PendingLogPath(log)));
    EXPECT_EQ(installlog::ReadInstallLogFile(log), kText);
}

TEST(InstallLogFile, ReplacesAnOldLogWhateverItsAttributes) {
    for (DWORD attributes : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_HIDDEN},
                             DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
        TempFolder folder;
        const std::string log = folder / "Uninstall.log";
        WriteFileBytes(log, "an older and longer log that must disappear entirely\r\n");
        SetFileAttributesA(log.c_str(), attributes);
        installlog::WriteInstallLogFile(log, kText);
        EXPECT_EQ(ReadFileBytes(log), kBytes) << attributes;
        EXPECT_EQ(AttributesBesidesArchive(log), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN)) << attributes;
    }
}

TEST(InstallLogFile, AFailedWriteNamesTheLogAndLeavesThePreviousOneIntact) {
    enum Blocker { kPendingNameTaken, kLogIsAFolder, kFolderMissing };
    for (Blocker blocker : {kPendingNameTaken, kLogIsAFolder, kFolderMissing}) {
        TempFolder folder;
        const std::string log = blocker == kFolderMissing ? folder / "gone\\Uninstall.log" : folder / "Uninstall.log";
        const std::string previous = "File Copy: C:\\P\\old\r\n";
        if (blocker == kPendingNameTaken) {
            WriteFileBytes(log, previous);
            MakeFolders(installlog::PendingLogPath(log));  // the temporary file cannot be created
        }
        if (blocker == kLogIsAFolder) MakeFolders(log);  // the complete file cannot replace it
        try {
            installlog::WriteInstallLogFile(log, kText);
            ADD_FAILURE() << "no error for blocker " << blocker;
        } catch (const CFileException& error) {
            EXPECT_EQ(error.FileName(), log);
            EXPECT_NE(error.OsError(), 0u);
        }
        if (blocker == kPendingNameTaken) {
            EXPECT_EQ(ReadFileBytes(log), previous);
        } else if (blocker == kLogIsAFolder) {
            EXPECT_TRUE(FolderExists(log));
            EXPECT_FALSE(FileExists(installlog::PendingLogPath(log)));
        } else {
            EXPECT_FALSE(FolderExists(folder / "gone"));
        }
    }
}

TEST(InstallLogFile, ReadingDropsOnlyTheCarriageReturnsBeforeLineFeeds) {
    TempFolder folder;
    const std::string log = folder / "Uninstall.log";
    WriteFileBytes(log, std::string("a\r\nb\rc\r\r\nd\n\re\r") + '\0' + "f");
    EXPECT_EQ(installlog::ReadInstallLogFile(log), std::string("a\nb\rc\r\nd\n\re\r") + '\0' + "f");
    WriteFileBytes(log, "");
    EXPECT_EQ(installlog::ReadInstallLogFile(log), "");
}

TEST(InstallLogFile, AnUnreadableLogThrowsNamingIt) {
    TempFolder folder;
    for (const std::string& path : {folder / "missing.log", folder.Path()}) {
        try {
            installlog::ReadInstallLogFile(path);
            ADD_FAILURE() << path;
        } catch (const CFileException& error) {
            EXPECT_EQ(error.FileName(), path);
        }
    }
}

}  // namespace
