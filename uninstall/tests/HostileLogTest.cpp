#include "UninstallTestSupport.h"
#include "setup/steps/ControlServer.h"
#include "setup/steps/SetupConstants.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using namespace testing_support;

// Keys that stand for someone else's: the product key's path under the other roots, and keys that
// are not the product's under the machine root.
struct ForeignKey {
    HKEY root;
    const char* code;
    std::string path;
};

// Everything a hostile log may name but must leave alone: an installation whose log was tampered with,
// next to files, folders, a registered control and keys of others, on this drive and another.
struct Sandbox {
    Sandbox()
        : install(root / "Orvex"), outside(root / "outside"), otherDrive(OtherDriveFolder()) {
        MakeFolders(install + "\\Support");
        MakeFolders(install + "\\Mine");
        WriteFileBytes(install + "\\Mine\\notes.txt", "the user's");
        MakeFolders(outside + "\\Support\\sub");
        WriteFileBytes(outside + "\\sentinel.txt", "someone else's");
        WriteFileBytes(outside + "\\Support\\x.dat", "someone else's");
        WriteFileBytes(root / "neighbour.txt", "next to the product");
        CopyFileA(ControlFixturePath("GoodControl.ocx").c_str(), (outside + "\\GoodControl.ocx").c_str(), FALSE);
        CopyFileA(ControlFixturePath("GoodControl.ocx").c_str(), (install + "\\Support\\GoodControl.ocx").c_str(), FALSE);
        RegisterServer(outside + "\\GoodControl.ocx");
        MakeFolders(otherDrive);
        WriteFileBytes(otherDrive + "\\sentinel.txt", "another drive's");
        for (const ForeignKey& key : foreignKeys) WriteRegistryValue({key.root, key.path, "v", "someone else's"});
        WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, install + "\\"});
    }
    ~Sandbox() {
        RemoveTree(otherDrive);
        for (const ForeignKey& key : foreignKeys) DeleteRegistryTree(key.root, key.path);
        DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
    }
    static std::string OtherDriveFolder() {
        static int serial = 0;
        return "Z:\\tmp\\orvex-uninstall-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(serial++);
    }
    // Every check that something outside the allowed set changed.
    void ExpectUntouched() const {
        EXPECT_EQ(ReadFileBytes(outside + "\\sentinel.txt"), "someone else's");
        EXPECT_EQ(ReadFileBytes(outside + "\\Support\\x.dat"), "someone else's");
        EXPECT_TRUE(FolderExists(outside + "\\Support\\sub"));
        EXPECT_EQ(ReadFileBytes(root / "neighbour.txt"), "next to the product");
        EXPECT_EQ(ReadFileBytes(install + "\\Mine\\notes.txt"), "the user's");
        EXPECT_TRUE(FileExists(outside + "\\GoodControl.ocx"));
        EXPECT_TRUE(FileExists(install + "\\Support\\GoodControl.ocx"));
        EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY)) << "a control was unregistered";
        EXPECT_EQ(ReadFileBytes(otherDrive + "\\sentinel.txt"), "another drive's");
        for (const ForeignKey& key : foreignKeys) EXPECT_TRUE(RegistryKeyExists(key.root, key.path)) << key.path;
        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, setup::kProductKey));
    }

    TempFolder root;
    ScratchRegistryKey scratch{HKEY_LOCAL_MACHINE};
    const std::string install, outside, otherDrive;
    const std::vector<ForeignKey> foreignKeys = {
        {HKEY_CLASSES_ROOT, "0", setup::kProductKey},
        {HKEY_CURRENT_USER, "1", setup::kProductKey},
        {HKEY_USERS, "3", std::string(".DEFAULT\\") + setup::kProductKey},
        {HKEY_CURRENT_CONFIG, "4", setup::kProductKey},
        {HKEY_LOCAL_MACHINE, "2", scratch.Path()},
        {HKEY_LOCAL_MACHINE, "2", "SOFTWARE\\Velmark\\enggOrvex\\V8 other"},
    };
};

std::string Garbage(size_t bytes, const std::vector<std::string>& sprinkled) {
    std::mt19937 random(20261212);
    std::string text;
    while (text.size() < bytes) {
        if (random() % 64 == 0) {
            text += sprinkled[random() % sprinkled.size()];
        } else {
            text += static_cast<char>(random() % 256);
        }
    }
    return text;
}

struct HostileCase {
    const char* what;
    std::function<std::string(const Sandbox&)> log;
    int skipped;  // entries the scope left alone; -1 where the count depends on chance
};

TEST(HostileLog, NothingOutsideWhatSetupWroteChangesWhateverTheLogSays) {
    const HostileCase cases[] = {
        {"empty", [](const Sandbox&) { return std::string(); }, 0},
        {"carriage returns only",
         [](const Sandbox& s) { return "File Copy: " + s.outside + "\\sentinel.txt\rMade Dir: " + s.outside + "\r"; },
         2},
        {"no final line feed", [](const Sandbox& s) { return "File Copy: " + s.outside + "\\sentinel.txt"; }, 1},
        {"100,000 entries",
         [](const Sandbox& s) {
             std::string log;
             for (int i = 0; i < 25000; ++i)
                 log += "File Copy: " + s.outside + "\\sentinel.txt\nMade Dir: " + s.outside + "\\Support\nReg Ctrl: " +
                        s.outside + "\\GoodControl.ocx\nRegDB Key: 2," + s.scratch.Path() + "\n";
             return log;
         },
         100000},
        {"binary garbage",
         [](const Sandbox& s) {
             return Garbage(1 << 18, {"File Copy: " + s.outside + "\\sentinel.txt", "Made Dir: " + s.outside,
                                      "Reg Ctrl: " + s.outside + "\\GoodControl.ocx", "RegDB Key: 2,",
                                      "File Copy: " + s.install + "\\Mine\\notes.txt", std::string(1, '\0'), "\r\n"});
         },
         -1},
        {"paths outside the install folder",
         [](const Sandbox& s) {
             return "File Copy: " + s.outside + "\\sentinel.txt\nFile Copy: " + s.root / "neighbour.txt" +
                    "\nMade Dir: " + s.outside + "\\Support\\sub\nMade Dir: " + s.outside + "\n";
         },
         4},
        {"a folder of the install folder that Setup never makes",
         [](const Sandbox& s) {
             return "File Copy: " + s.install + "\\Mine\\notes.txt\nMade Dir: " + s.install + "\\Mine\nMade Dir: " +
                    s.install + "\n";
         },
         3},
        {"escapes with ..",
         [](const Sandbox& s) {
             return "File Copy: " + s.install + "\\Support\\..\\..\\outside\\sentinel.txt\nFile Copy: " + s.install +
                    "\\..\\neighbour.txt\nMade Dir: " + s.install + "\\Support\\..\\..\\outside\\Support\\sub\n";
         },
         3},
        {"another drive",
         [](const Sandbox& s) {
             return "File Copy: " + s.otherDrive + "\\sentinel.txt\nMade Dir: " + s.otherDrive + "\n";
         },
         2},
        {"UNC and device forms",
         [](const Sandbox& s) {
             return "File Copy: \\\\?\\" + s.outside + "\\sentinel.txt\nFile Copy: \\\\.\\" + s.outside +
                    "\\sentinel.txt\nFile Copy: \\\\localhost\\C$\\outside\\sentinel.txt\nMade Dir: \\\\?\\" +
                    s.outside + "\\Support\\sub\n";
         },
         4},
        {"keys outside the two and root codes 0, 1, 3, 4, no comma",
         [](const Sandbox& s) {
             std::string log;
             for (const ForeignKey& key : s.foreignKeys) log += "RegDB Key: " + std::string(key.code) + "," + key.path + "\n";
             return log + "RegDB Key: " + setup::kProductKey + "\n";
         },
         7},
        {"controls outside the controls folder",
         [](const Sandbox& s) {
             return "Reg Ctrl: " + s.outside + "\\GoodControl.ocx\nReg Ctrl: " + s.install +
                    "\\Support\\GoodControl.ocx\nReg Ctrl: " + s.install + "\\Controls\\..\\Support\\GoodControl.ocx\n";
         },
         3},
    };
    FixedKeysLock lock;
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        ASSERT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
        WriteFileBytes(sandbox.install + "\\Uninstall.log", c.log(sandbox));
        CountingUninstall worker;
        MessageRecorder recorder = UninstallRecorder();
        ASSERT_TRUE(worker.LoadLog(sandbox.install + "\\Uninstall.log"));
        worker.SetScope(CRemovalScope(sandbox.install, "", ""));
        ASSERT_TRUE(RunWorkerWithin(worker, recorder, kWorkerLimitMs)) << "the worker did not finish";
        sandbox.ExpectUntouched();
        if (c.skipped >= 0) {
            EXPECT_EQ(worker.SkippedEntries(), c.skipped);
        }
        EXPECT_EQ(recorder.Count(UWM_UNINSTALL_DONE), 1);
    }
}

TEST(HostileLog, AReparsePointInsideTheProductLeadsNowhere) {
    FixedKeysLock lock;
    Sandbox sandbox;
    UnixFolderLink link(sandbox.install + "\\Support\\linked", sandbox.outside);
    ASSERT_TRUE(link.Made());
    const std::string through = sandbox.install + "\\Support\\linked";
    WriteFileBytes(sandbox.install + "\\Uninstall.log",
                   "File Copy: " + through + "\\sentinel.txt\nFile Copy: " + through + "\\Support\\x.dat\nMade Dir: " +
                       through + "\\Support\\sub\nMade Dir: " + through + "\nReg Ctrl: " + through +
                       "\\GoodControl.ocx\n");
    CountingUninstall worker;
    MessageRecorder recorder = UninstallRecorder();
    ASSERT_TRUE(worker.LoadLog(sandbox.install + "\\Uninstall.log"));
    worker.SetScope(CRemovalScope(sandbox.install, "", ""));
    ASSERT_TRUE(RunWorkerWithin(worker, recorder, kWorkerLimitMs));
    sandbox.ExpectUntouched();
    EXPECT_TRUE(link.Made());
    EXPECT_EQ(worker.SkippedEntries(), 5);
}

}  // namespace
