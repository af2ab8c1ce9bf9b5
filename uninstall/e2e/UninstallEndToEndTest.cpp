#include "ProductInstall.h"
#include "SetupSession.h"
#include "TestSupport.h"
#include "UninstallTestSupport.h"
#include "framework/Handles.h"
#include "setup/steps/SetupConstants.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"
#include "tools/driver/Driver.h"
#include "uninstall/dialog/UninstallTexts.h"
#include "uninstall/dialog/resource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace testing_support;

const std::string kTitle = uninstall::kDialogTitle;
// Caption of the uninstaller's file-error and failure boxes: the program's name.
const std::string kProgramName = "Uninstall-64";
// Where the self-removal batch lies: the root of the uninstaller's current drive.
const std::string kBatch = "C:\\DelUS.bat";
// How long the batch may take to remove the ended uninstaller, its folder and itself.
constexpr DWORD kBatchLimitMs = 30000;

std::string BuiltUninstallerPath() { return BuiltProgramPath("uninstall\\Uninstall-64.exe"); }

// The product medium with the built uninstaller at its top level.
void MakeMedium(const TempFolder& medium) {
    MakeProductMedium(medium);
    ASSERT_TRUE(CopyFileA(BuiltUninstallerPath().c_str(), (medium / setup::kUninstallerName).c_str(), FALSE));
}

// The colours a window of another process shows, read from the screen: a window's own device context
// shows only what this process drew.
std::vector<std::vector<COLORREF>> ScreenColours(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<std::vector<COLORREF>> rows(static_cast<size_t>(h), std::vector<COLORREF>(static_cast<size_t>(w)));
    const ScopedWindowDc screen(nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[y][x] = GetPixel(screen.Get(), r.left + x, r.top + y);
    return rows;
}

// The thank-you label casts its light-grey shadow; the buttons are owner-drawn with a shaded face, which
// changes from top to bottom beside the caption (a plain button's face is one colour there).
void ExpectTheProductsOwnControls(HWND dialog) {
    // Text pixels whose spot three pixels right and down shows the shadow colour: with the shadow on, a
    // good share of them (those not covered by other text); without it, next to none.
    const auto label = ScreenColours(GetDlgItem(dialog, IDC_THANKS));
    int text = 0, shadowed = 0;
    for (size_t y = 0; y + 3 < label.size(); ++y) {
        for (size_t x = 0; x + 3 < label[y].size(); ++x) {
            if (label[y][x] != RGB(0, 0, 0)) continue;
            ++text;
            shadowed += label[y + 3][x + 3] == RGB(208, 208, 208);
        }
    }
    EXPECT_GT(text, 20);
    EXPECT_GT(shadowed * 5, text) << "no shadow under the thank-you text: " << shadowed << " of " << text;
    for (int id : {IDOK, IDCANCEL}) {
        HWND button = GetDlgItem(dialog, id);
        EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << id;
        const auto face = ScreenColours(button);
        std::set<COLORREF> colours;
        for (size_t x : {face[0].size() / 4, face[0].size() * 3 / 4})
            for (size_t y = 4; y + 4 < face.size(); ++y) colours.insert(face[y][x]);
        EXPECT_GT(colours.size(), 4u) << "a flat face on button " << id;
    }
}

class UninstallEndToEnd : public ::testing::Test {
protected:
    UninstallEndToEnd() : shellFolders(ShellFolderValueNames()) {}
    void SetUp() override {
        ASSERT_TRUE(FileExists(BuiltUninstallerPath())) << BuiltUninstallerPath();
        ClearProductKeys();
        DeleteFileA(kBatch.c_str());
        StartDesktopBeforeShellFolders();
        shellFolders.DeleteAll();
        UseTheTestsShellFolders();
    }
    void TearDown() override {
        ClearProductKeys();
        DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
    }
    static void ClearProductKeys() {
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kUninstallKey);
    }
    // Wine's shell writes its own desktop folder back into the value whenever a link is saved.
    void UseTheTestsShellFolders() {
        const auto names = ShellFolderValueNames();
        WriteRegistryValue({names[0].root, names[0].key, names[0].name, desktop.Path()});
        WriteRegistryValue({names[1].root, names[1].key, names[1].name, programs.Path()});
    }
    // An installation without Setup: the uninstaller and a log in a folder, and "installPath" naming it.
    void FakeInstallation(const std::string& folder, const std::string& log) {
        MakeFolders(folder);
        ASSERT_TRUE(CopyFileA(BuiltUninstallerPath().c_str(), (folder + "\\" + setup::kUninstallerName).c_str(), FALSE));
        WriteFileBytes(folder + "\\Uninstall.log", log);
        WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, folder + "\\"});
    }
    // Answers the confirmation; checks its text on the way.
    static void Confirm(SetupSession& session, int answer) {
        HWND question = session.WaitFor(uninstall::kConfirmCaption, IDYES);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(driver::MessageBoxText(question), uninstall::kConfirmQuestion);
        ASSERT_TRUE(driver::Click(question, answer, SetupSession::kStepTimeoutMs));
    }
    // The dialog once it shows its completed state.
    static HWND WaitForCompletion(SetupSession& session) {
        HWND dialog = session.WaitFor(kTitle, IDC_DONE_LABEL);
        if (!dialog || !driver::PollUntil(SetupSession::kStepTimeoutMs, [&] {
                return driver::IsControlEnabled(dialog, IDOK);
            }))
            return nullptr;
        return dialog;
    }

    TempFolder where, desktop, programs;
    SavedRegistryValues shellFolders;
};

TEST_F(UninstallEndToEnd, InstallThenUninstallLeavesOnlyTheUsersFilesAndTheBatchRemovesTheRest) {
    for (bool userFiles : {false, true}) {
        SCOPED_TRACE(userFiles ? "with the user's files" : "clean");
        TempFolder medium, place;
        MakeMedium(medium);
        const std::string t = place / "Velmark\\Orvex";
        const std::string group = programs / setup::kProgramGroupName;
        ASSERT_TRUE(InstallProduct(medium.Path(), t + "\\"));
        ASSERT_TRUE(FileExists(t + "\\" + setup::kUninstallerName));
        ASSERT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
        ASSERT_TRUE(FileExists(group + "\\Orvex V8.5 卸载程序.LNK"));
        ASSERT_TRUE(FileExists(desktop / setup::kDesktopShortcutName));
        WriteFileBytes(place / "Velmark\\neighbour.txt", "next to the product");
        if (userFiles) {
            WriteFileBytes(t + "\\Data\\mine.dwg", "made after installing");
            WriteFileBytes(t + "\\notes.txt", "made after installing");
        }
        UseTheTestsShellFolders();

        // Started as the program group's shortcut starts it: in the product folder.
        SetupSession session(t + "\\" + setup::kUninstallerName, t);
        ASSERT_TRUE(session.Started());
        Confirm(session, IDYES);
        HWND dialog = WaitForCompletion(session);
        ASSERT_NE(dialog, nullptr);
        auto visible = [dialog](int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; };
        EXPECT_TRUE(visible(IDC_DONE_LABEL));
        EXPECT_FALSE(visible(IDC_PROGRESS));
        EXPECT_FALSE(visible(IDC_FILES_GROUP));
        EXPECT_EQ(driver::ControlText(dialog, IDC_STATUS), "");
        EXPECT_FALSE(visible(IDC_STATUS));  // it would paint the completion label out
        EXPECT_EQ(driver::ControlText(dialog, IDC_DONE_LABEL), "卸载完成!");
        EXPECT_EQ(driver::ControlText(dialog, IDC_THANKS), "谢谢使用  土方计算地形分析软件 Orvex V8.5 ");
        ExpectTheProductsOwnControls(dialog);
        ASSERT_TRUE(driver::Click(dialog, IDOK, SetupSession::kStepTimeoutMs));
        ASSERT_TRUE(session.WaitForExit());

        // The batch removes the uninstaller once it has ended, then the folder when empty, then itself.
        EXPECT_TRUE(driver::PollUntil(kBatchLimitMs, [&] {
            return !FileExists(t + "\\" + setup::kUninstallerName) && !FileExists(kBatch) &&
                   FolderExists(t) == userFiles;
        }));
        for (const char* folder : setup::kProductFolders)
            EXPECT_EQ(FolderExists(t + "\\" + folder), userFiles && std::string(folder) == "Data") << folder;
        EXPECT_FALSE(FileExists(t + "\\readme.txt"));
        EXPECT_FALSE(FileExists(t + "\\Uninstall.log"));
        EXPECT_FALSE(FolderExists(group));
        EXPECT_FALSE(FileExists(desktop / setup::kDesktopShortcutName));
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kUninstallKey));
        EXPECT_EQ(ReadFileBytes(place / "Velmark\\neighbour.txt"), "next to the product");
        if (userFiles) {
            EXPECT_EQ(ReadFileBytes(t + "\\Data\\mine.dwg"), "made after installing");
            EXPECT_EQ(ReadFileBytes(t + "\\notes.txt"), "made after installing");
        }
    }
}

TEST_F(UninstallEndToEnd, AnswerNoOrNoLogTouchesNothing) {
    const std::string t = where / "Orvex";
    for (bool withLog : {true, false}) {
        SCOPED_TRACE(withLog ? "No to the question" : "no log");
        FakeInstallation(t, "File Copy: " + t + "\\readme.txt\r\nRegDB Key: 2," + setup::kProductKey + "\r\n");
        WriteFileBytes(t + "\\readme.txt", "kept");
        if (!withLog) {
            ASSERT_TRUE(DeleteFileA((t + "\\Uninstall.log").c_str()));
        }
        SetupSession session(t + "\\" + setup::kUninstallerName, t);
        Confirm(session, withLog ? IDNO : IDYES);
        // Without a log the dialog closes on its own, without a word.
        ASSERT_TRUE(session.WaitForExit());
        EXPECT_EQ(ReadFileBytes(t + "\\readme.txt"), "kept");
        EXPECT_EQ(FileExists(t + "\\Uninstall.log"), withLog);
        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
        EXPECT_TRUE(FileExists(t + "\\" + setup::kUninstallerName));
        EXPECT_FALSE(FileExists(kBatch));
    }
}

TEST_F(UninstallEndToEnd, AnUnreadableLogGivesTheFileErrorThenTheFailureAndTouchesNothing) {
    const std::string t = where / "Orvex";
    FakeInstallation(t, "");
    ASSERT_TRUE(DeleteFileA((t + "\\Uninstall.log").c_str()));
    MakeFolders(t + "\\Uninstall.log");  // there, but no file that can be read
    WriteFileBytes(t + "\\Uninstall.log\\File Copy.txt", "kept");
    SetupSession session(t + "\\" + setup::kUninstallerName, t);
    Confirm(session, IDYES);
    HWND fileError = session.WaitFor(kProgramName, IDOK);
    ASSERT_NE(fileError, nullptr);
    EXPECT_NE(driver::MessageBoxText(fileError).find(t + "\\Uninstall.log"), std::string::npos)
        << driver::MessageBoxText(fileError);
    ASSERT_TRUE(driver::Click(fileError, IDOK, SetupSession::kStepTimeoutMs));
    ASSERT_TRUE(driver::WaitUntilGone(fileError, SetupSession::kStepTimeoutMs));
    HWND failure = session.WaitFor(kProgramName, IDOK);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(driver::MessageBoxText(failure), uninstall::kFailedText);
    ASSERT_TRUE(driver::Click(failure, IDOK, SetupSession::kStepTimeoutMs));
    ASSERT_TRUE(session.WaitForExit());
    EXPECT_EQ(ReadFileBytes(t + "\\Uninstall.log\\File Copy.txt"), "kept");
    EXPECT_TRUE(FileExists(t + "\\" + setup::kUninstallerName));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    EXPECT_FALSE(FileExists(kBatch));
}

TEST_F(UninstallEndToEnd, WithoutInstallPathTheLogBesideTheProgramIsUndone) {
    const std::string t = where / "Orvex";
    FakeInstallation(t, "File Copy: " + t + "\\readme.txt\r\nFile Copy: " + t + "\\Uninstall.log\r\n");
    WriteFileBytes(t + "\\readme.txt", "installed");
    ClearProductKeys();
    SetupSession session(t + "\\" + setup::kUninstallerName, t);
    Confirm(session, IDYES);
    HWND dialog = WaitForCompletion(session);
    ASSERT_NE(dialog, nullptr);
    // Looking for the value made its key, empty.
    EXPECT_EQ(RegistryKeyEntryCount(HKEY_LOCAL_MACHINE, setup::kProductKey), 0);
    ASSERT_TRUE(driver::Click(dialog, IDOK, SetupSession::kStepTimeoutMs));
    ASSERT_TRUE(session.WaitForExit());
    EXPECT_TRUE(driver::PollUntil(kBatchLimitMs, [&] { return !FolderExists(t) && !FileExists(kBatch); }));
}

TEST_F(UninstallEndToEnd, CancelDuringTheRunStopsTheWorkerAndKeepsTheRestWithTheUninstaller) {
    const std::string t = where / "Orvex";
    // Many entries of files that are not there: the run takes long enough to be cancelled.
    std::string log = "Made Dir: " + t + "\\Data\r\n";
    for (int i = 0; i < 100000; ++i) log += "File Copy: " + t + "\\Data\\gone" + std::to_string(i) + "\r\n";
    log += "File Copy: " + t + "\\Data\\last.dat\r\nFile Copy: " + t + "\\Uninstall.log\r\nRegDB Key: 2," +
           setup::kProductKey + "\r\n";
    FakeInstallation(t, log);
    MakeFolders(t + "\\Data");
    WriteFileBytes(t + "\\Data\\last.dat", "kept");
    SetupSession session(t + "\\" + setup::kUninstallerName, t);
    Confirm(session, IDYES);
    HWND dialog = session.WaitFor(kTitle, IDC_DONE_LABEL);
    ASSERT_NE(dialog, nullptr);
    // While it runs, the status line names the file last deleted, followed by " ... ".
    const std::string shown = t + "\\Data\\gone";
    std::string status;
    const std::string tail = " ... ";
    EXPECT_TRUE(driver::PollUntil(SetupSession::kStepTimeoutMs, [&] {
        status = driver::ControlText(dialog, IDC_STATUS);
        return status.size() > shown.size() + tail.size() && status.rfind(shown, 0) == 0 &&
               status.compare(status.size() - tail.size(), tail.size(), tail) == 0;
    })) << status;
    EXPECT_FALSE(driver::IsControlEnabled(dialog, IDOK));
    ASSERT_TRUE(driver::Click(dialog, IDCANCEL, SetupSession::kStepTimeoutMs));
    ASSERT_TRUE(session.WaitForExit());
    EXPECT_EQ(ReadFileBytes(t + "\\Data\\last.dat"), "kept");
    EXPECT_TRUE(FileExists(t + "\\Uninstall.log"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    EXPECT_TRUE(FileExists(t + "\\" + setup::kUninstallerName));
    EXPECT_FALSE(FileExists(kBatch));
}

TEST_F(UninstallEndToEnd, TheBatchRemovesAReadOnlyHiddenProgramItsDoubleByteFolderAndItself) {
    // 乗's second byte is the backslash's code: the folder must still be cut at the real backslash.
    const std::string folder = where / "乗 probe";
    const std::string program = folder + "\\probe.exe";
    MakeFolders(folder);
    ASSERT_TRUE(CopyFileA(BuiltProgramPath("uninstall\\e2e\\removal_probe.exe").c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(SetFileAttributesA(program.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    SetupSession probe(program, folder);
    ASSERT_TRUE(probe.Started());
    ASSERT_TRUE(probe.WaitForExit());
    EXPECT_TRUE(driver::PollUntil(kBatchLimitMs, [&] {
        return !FileExists(program) && !FolderExists(folder) && !FileExists(kBatch);
    })) << "program " << FileExists(program) << ", folder " << FolderExists(folder) << ", batch " << FileExists(kBatch);
}

}  // namespace
