#include "UninstallTestSupport.h"
#include "framework/Handles.h"
#include "setup/steps/SetupConstants.h"
#include "setup/steps/SetupThread.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

int CountEntriesIn(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    UniqueFind find(FindFirstFileA((folder + "\\*").c_str(), &entry));
    int count = 0;
    if (find.Valid()) {
        do {
            const std::string name = entry.cFileName;
            count += name != "." && name != "..";
        } while (FindNextFileA(find.Get(), &entry));
    }
    return count;
}

TEST(InstallLogRoundTrip, WhatSetupWritesTheUninstallerReadsBackEntryForEntryAndUndoesWhole) {
    FixedKeysLock lock;
    HostReleaseKeys hostKeys;
    SavedRegistryValues shellFolders(ShellFolderValueNames());
    StartDesktopBeforeShellFolders();
    shellFolders.DeleteAll();
    TempFolder medium, where, desktop, programs;
    const auto names = ShellFolderValueNames();
    WriteRegistryValue({names[0].root, names[0].key, names[0].name, desktop.Path()});
    WriteRegistryValue({names[1].root, names[1].key, names[1].name, programs.Path()});

    MakeProductMedium(medium);
    WriteFileBytes(medium / "OrvexV8.5.ico", "icon");     // hidden by Setup
    WriteFileBytes(medium / "manual.pdf", "read-only");  // keeps its read-only attribute at the top level
    SetFileAttributesA((medium / "manual.pdf").c_str(), FILE_ATTRIBUTE_READONLY);
    WriteFileBytes(medium / "Setup.exe", "");
    const std::string target = where / "Orvex\\";
    WriteFileBytes(where / "neighbour.txt", "next to the product");

    CSetupThread setup;
    ScriptedPrompt prompt;
    setup.SetPrompt(&prompt);
    setup.SetFolders(medium.Path() + "\\", target);
    MessageRecorder setupMessages;
    setup.SetMainWindow(setupMessages.Window());
    ASSERT_TRUE(setup.CreateThread());
    setup.WaitPumping();
    ASSERT_TRUE(prompt.Questions().empty());
    ASSERT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
    const std::string group = programs / setup::kProgramGroupName;
    ASSERT_TRUE(FileExists(group + "\\Orvex V8.5.LNK"));

    // Wine's shell puts its own desktop folder back into the value when a link is saved: the user's
    // folders are the test's again, as they are between two sessions of a real user.
    WriteRegistryValue({names[0].root, names[0].key, names[0].name, desktop.Path()});
    CountingUninstall uninstall;
    MessageRecorder messages = UninstallRecorder();
    ASSERT_TRUE(uninstall.LoadLog(target + "Uninstall.log"));
    EXPECT_EQ(uninstall.LogText(), setup.LogText());
    ASSERT_TRUE(RunWorkerWithin(uninstall, messages, kWorkerLimitMs));

    EXPECT_EQ(uninstall.SkippedEntries(), 0);
    EXPECT_EQ(messages.Count(UWM_UNINSTALL_PROGRESS), uninstall.CountEntries(installlog::EntryKind::FileCopy));
    EXPECT_EQ(CountEntriesIn(where / "Orvex"), 0);
    EXPECT_FALSE(FolderExists(group));
    EXPECT_FALSE(FileExists(desktop / setup::kDesktopShortcutName));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kUninstallKey));
    EXPECT_EQ(ReadFileBytes(where / "neighbour.txt"), "next to the product");
    EXPECT_EQ(uninstall.Removals(), 1);
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kUninstallKey);
}

}  // namespace
