#include "UninstallTestSupport.h"
#include "setup/steps/ControlServer.h"
#include "setup/steps/SetupConstants.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// An installed product in a folder of its own, with its program group and desktop shortcut in the
// test's shell folders; the worker gets the scope of that installation.
class UninstallPasses : public ::testing::Test {
protected:
    UninstallPasses() : install(root / "Orvex"), group(programs / setup::kProgramGroupName) {
        MakeFolders(install);
        MakeFolders(group);
    }
    // Writes the log into the product folder and runs the worker over it.
    void Uninstall(const std::string& log) {
        WriteFileBytes(install + "\\Uninstall.log", log);
        ASSERT_TRUE(worker.LoadLog(install + "\\Uninstall.log"));
        worker.SetScope(CRemovalScope(install, desktop.Path(), programs.Path()));
        ASSERT_TRUE(RunWorkerWithin(worker, recorder, kWorkerLimitMs));
    }
    void AddFile(const std::string& path, const std::string& bytes = "x") {
        MakeFolders(path.substr(0, path.rfind('\\')));
        WriteFileBytes(path, bytes);
    }

    TempFolder root, desktop, programs;
    const std::string install;
    const std::string group;
    CountingUninstall worker;
    MessageRecorder recorder = UninstallRecorder();
};

TEST_F(UninstallPasses, UndoInterleavedEntriesChildFoldersFirstAndReportEachFile) {
    const std::string I = install + "\\";
    AddFile(I + "Support\\a.dat");
    AddFile(I + "Support\\A\\b.dat");
    AddFile(I + "Support\\A\\B\\c.dat");
    AddFile(group + "\\Orvex V8.5.LNK");
    AddFile(desktop / "土方计算地形分析.LNK");
    AddFile(I + "Data\\mine.dwg", "the user's own");  // in a product folder, not logged
    const std::string log = "Made Dir: " + I + "Support\r\nFile Copy: " + I + "Support\\a.dat\r\n" +
                            "Made Dir: " + I + "Support\\A\r\nFile Copy: " + I + "Support\\A\\b.dat\r\n" +
                            "Made Dir: " + I + "Support\\A\\B\r\nFile Copy: " + I + "Support\\A\\B\\c.dat\r\n" +
                            "Made Dir: " + I + "Data\r\n" + "Made Dir: " + group + "\r\n" +
                            "File Copy: " + desktop / "土方计算地形分析.LNK" + "\r\n" +
                            "File Copy: " + group + "\\Orvex V8.5.LNK\r\nFile Copy: " + group + "\r\n" +
                            "File Copy: " + I + "Uninstall.log";  // the last line without its line end
    Uninstall(log);

    for (const char* gone : {"Support\\A\\B", "Support\\A", "Support", "Uninstall.log"})
        EXPECT_EQ(Attributes(I + gone), INVALID_FILE_ATTRIBUTES) << gone;
    EXPECT_FALSE(FolderExists(group));
    EXPECT_FALSE(FileExists(desktop / "土方计算地形分析.LNK"));
    EXPECT_EQ(ReadFileBytes(I + "Data\\mine.dwg"), "the user's own");  // its folder stays with it
    EXPECT_TRUE(FolderExists(install));  // the product folder is the batch's

    std::vector<std::string> reported;
    for (const RecordedMessage& m : recorder.Messages())
        if (m.message == UWM_UNINSTALL_PROGRESS) reported.push_back(m.target);
    EXPECT_EQ(reported, (std::vector<std::string>{I + "Support\\a.dat", I + "Support\\A\\b.dat",
                                                  I + "Support\\A\\B\\c.dat", desktop / "土方计算地形分析.LNK",
                                                  group + "\\Orvex V8.5.LNK", group, I + "Uninstall.log"}));
    ASSERT_GE(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[recorder.Messages().size() - 2].message, UWM_UNINSTALL_FILES_DONE);
    EXPECT_EQ(recorder.Messages().back().message, UWM_UNINSTALL_DONE);
    EXPECT_EQ(worker.Removals(), 1);
    EXPECT_EQ(worker.SkippedEntries(), 0);
}

TEST_F(UninstallPasses, ReadOnlyHiddenAndSystemFilesGoToo) {
    const std::string I = install + "\\";
    std::string log;
    const DWORD attributes[] = {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                                FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
    for (DWORD a : attributes) {
        const std::string file = I + "file" + std::to_string(a) + ".txt";
        AddFile(file);
        ASSERT_TRUE(SetFileAttributesA(file.c_str(), a));
        log += "File Copy: " + file + "\n";
    }
    Uninstall(log);
    for (DWORD a : attributes) EXPECT_FALSE(FileExists(I + "file" + std::to_string(a) + ".txt")) << a;
}

TEST_F(UninstallPasses, ControlsAreUnregisteredBeforeTheirFilesGoAsSetupLogsThem) {
    FixedKeysLock lock;
    const std::string control = install + "\\Controls\\GoodControl.ocx";
    MakeFolders(install + "\\Controls");
    ASSERT_TRUE(CopyFileA(ControlFixturePath("GoodControl.ocx").c_str(), control.c_str(), FALSE));
    ASSERT_TRUE(RegisterServer(control));
    ASSERT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
    // The tree copy's line comes first, the registration's later: the order Setup writes them in.
    Uninstall("Made Dir: " + install + "\\Controls\nFile Copy: " + control + "\nReg Ctrl: " + control + "\n");
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
    EXPECT_FALSE(FolderExists(install + "\\Controls"));
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
}

TEST_F(UninstallPasses, TheProductKeysGoWhileAKeyWithSubkeysStays) {
    FixedKeysLock lock;
    WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, install + "\\"});
    WriteRegistryValue({HKEY_LOCAL_MACHINE, std::string(setup::kUninstallKey) + "\\Sub", "v", "kept"});
    Uninstall(std::string("RegDB Key: 2,") + setup::kProductKey + "\nRegDB Key: 2," + setup::kUninstallKey + "\n");
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, std::string(setup::kUninstallKey) + "\\Sub"));
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kUninstallKey);
}

TEST_F(UninstallPasses, ALogWithoutFilesStillRunsTheOtherPasses) {
    MakeFolders(install + "\\Temp");
    Uninstall("Made Dir: " + install + "\\Temp\n");
    EXPECT_EQ(worker.CountEntries(installlog::EntryKind::FileCopy), 0);
    EXPECT_FALSE(FolderExists(install + "\\Temp"));
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_PROGRESS), 0);
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_DONE), 1);
}

TEST_F(UninstallPasses, AStopLeavesEverythingAfterTheCurrentEntryAndNoSelfRemoval) {
    FixedKeysLock lock;
    WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, install + "\\"});
    std::string log = "Made Dir: " + install + "\\Data\n";
    constexpr int kFiles = 20, kStopAfter = 5;
    for (int i = 0; i < kFiles; ++i) {
        AddFile(install + "\\Data\\" + std::to_string(i));
        log += "File Copy: " + install + "\\Data\\" + std::to_string(i) + "\n";
    }
    log += "File Copy: " + install + "\\Uninstall.log\n";
    log += std::string("RegDB Key: 2,") + setup::kProductKey + "\n";
    recorder.OnMessage([this](const RecordedMessage& m) {
        if (m.message == UWM_UNINSTALL_PROGRESS && recorder.Count(UWM_UNINSTALL_PROGRESS) == kStopAfter)
            worker.RequestStop();
    });
    Uninstall(log);

    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(FileExists(install + "\\Data\\" + std::to_string(i)), i >= kStopAfter) << i;
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_PROGRESS), kStopAfter);
    EXPECT_TRUE(FolderExists(install + "\\Data"));
    EXPECT_TRUE(FileExists(install + "\\Uninstall.log"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_DONE), 0);
    EXPECT_EQ(worker.Removals(), 0);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
}

TEST_F(UninstallPasses, AnUnreadableLogIsReportedWithTheStandardBoxAndTheFailureIsPosted) {
    MakeFolders(install + "\\Uninstall.log");  // a folder cannot be read as a file
    ScriptedPrompt prompt({IDOK});
    worker.SetPrompt(&prompt);
    worker.SetMainWindow(recorder.Window());
    EXPECT_FALSE(worker.LoadLog(install + "\\Uninstall.log"));
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_NE(prompt.Questions()[0].text.find(install + "\\Uninstall.log"), std::string::npos);
    EXPECT_EQ(prompt.Questions()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_FAILED), 0);  // posted, not sent
    recorder.Drain();
    EXPECT_EQ(recorder.Count(UWM_UNINSTALL_FAILED), 1);
}

}  // namespace
