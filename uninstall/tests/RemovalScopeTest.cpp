#include "UninstallTestSupport.h"
#include "uninstall/worker/RemovalScope.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

enum Kind { kFile, kFolder, kControl };

struct PathCase {
    const char* what;
    Kind kind;
    std::string value;
    bool allowed;
};

// An installation in C:\Orvex with the group and the desktop shortcut under C:\U; nothing needs to exist.
CRemovalScope SampleScope() { return CRemovalScope("C:\\Orvex\\", "C:\\U\\Desktop\\", "C:\\U\\Programs\\"); }
const std::string kGroup = "C:\\U\\Programs\\土方计算地形分析软件 Orvex V8.5";

bool Allows(CRemovalScope& scope, Kind kind, const std::string& value, std::string& path) {
    switch (kind) {
    case kFile:
        return scope.AllowsFile(value, path);
    case kFolder:
        return scope.AllowsFolder(value, path);
    default:
        return scope.AllowsControl(value, path);
    }
}

TEST(RemovalScope, AllowsOnlyWhatSetupCouldHaveWrittenForThisInstallation) {
    const PathCase cases[] = {
        {"top-level file", kFile, "C:\\Orvex\\readme.txt", true},
        {"file in a product folder", kFile, "C:\\Orvex\\Support\\arx\\R17\\terrain.arx", true},
        {"other case and slashes", kFile, "c:/orvex/SUPPORT/a.dat", true},
        {"file in a folder Setup never makes", kFile, "C:\\Orvex\\Mine\\notes.txt", false},
        {"the install folder itself", kFile, "C:\\Orvex", false},
        {"the install folder with a backslash", kFolder, "C:\\Orvex\\", false},
        {"a sibling sharing the prefix", kFile, "C:\\Orvex2\\readme.txt", false},
        {"the folder next to it", kFile, "C:\\other.txt", false},
        {"escape with ..", kFile, "C:\\Orvex\\Support\\..\\..\\Windows\\win.ini", false},
        {".. that stays inside", kFile, "C:\\Orvex\\Data\\..\\Support\\a.dat", true},
        {"another drive", kFile, "D:\\Orvex\\readme.txt", false},
        {"UNC", kFile, "\\\\server\\share\\Orvex\\readme.txt", false},
        {"long-path prefix", kFile, "\\\\?\\C:\\Orvex\\readme.txt", false},
        {"device prefix", kFile, "\\\\.\\C:\\Orvex\\readme.txt", false},
        {"device name", kFile, "C:\\Orvex\\Support\\CON", false},
        {"relative", kFile, "Orvex\\readme.txt", false},
        {"drive-relative", kFile, "C:Orvex\\readme.txt", false},
        {"rooted without drive", kFile, "\\Orvex\\readme.txt", false},
        {"empty", kFile, "", false},
        {"a NUL cuts nothing short", kFile, std::string("C:\\Orvex\\readme.txt\0", 20) + "x", false},
        {"control character", kFile, "C:\\Orvex\\read\tme.txt", false},
        {"group shortcut", kFile, kGroup + "\\Orvex V8.5.LNK", true},
        {"group folder logged as a file", kFile, kGroup, true},
        {"below a group subfolder", kFile, kGroup + "\\sub\\x.LNK", false},
        {"another group", kFile, "C:\\U\\Programs\\Other\\x.LNK", false},
        {"desktop shortcut", kFile, "C:\\U\\Desktop\\土方计算地形分析.LNK", true},
        {"another desktop file", kFile, "C:\\U\\Desktop\\mine.LNK", false},
        {"product folder", kFolder, "C:\\Orvex\\图框", true},
        {"folder below a product folder", kFolder, "C:\\Orvex\\Support\\arx", true},
        {"folder Setup never makes", kFolder, "C:\\Orvex\\Mine", false},
        {"group folder", kFolder, kGroup, true},
        {"programs folder", kFolder, "C:\\U\\Programs", false},
        {"folder below the group", kFolder, kGroup + "\\sub", false},
        {"control", kControl, "C:\\Orvex\\Controls\\Grid.ocx", true},
        {"control in any case", kControl, "C:\\ORVEX\\controls\\GRID.OCX", true},
        {"control below Controls", kControl, "C:\\Orvex\\Controls\\sub\\Grid.ocx", false},
        {"control elsewhere in the product", kControl, "C:\\Orvex\\Support\\Grid.ocx", false},
        {"control outside", kControl, "C:\\Windows\\system32\\shell32.dll", false},
        {"the controls folder", kControl, "C:\\Orvex\\Controls", false},
    };
    CRemovalScope scope = SampleScope();
    for (const PathCase& c : cases) {
        std::string path = "unchanged";
        EXPECT_EQ(Allows(scope, c.kind, c.value, path), c.allowed) << c.what;
        if (!c.allowed) {
            EXPECT_EQ(path, "unchanged") << c.what;
        }
    }
    std::string path;
    ASSERT_TRUE(scope.AllowsFile("C:/Orvex/Data/../Support/a.dat", path));
    EXPECT_EQ(path, "C:\\Orvex\\Support\\a.dat");  // what is acted on is the resolved path
}

TEST(RemovalScope, DoubleByteCharactersAreComparedWholeNeverByTheirTrailByte) {
    // 0x81 0x5C ends in a backslash byte; 0x81 0x61 and 0x81 0x41 differ only by a trail byte that looks
    // like a letter in either case.
    const std::string backslashTrail = "\x81\x5C", lowerTrail = "\x81\x61", upperTrail = "\x81\x41";
    CRemovalScope trail("C:\\" + backslashTrail + "\\", "", "");
    std::string path;
    EXPECT_TRUE(trail.AllowsFile("C:\\" + backslashTrail + "\\Support\\a.dat", path));
    EXPECT_TRUE(trail.AllowsFolder("C:\\" + backslashTrail + "\\Support", path));
    EXPECT_FALSE(trail.AllowsFolder("C:\\" + backslashTrail, path));
    CRemovalScope lower("C:\\" + lowerTrail, "", "");
    EXPECT_TRUE(lower.AllowsFile("C:\\" + lowerTrail + "\\a.dat", path));
    EXPECT_FALSE(lower.AllowsFile("C:\\" + upperTrail + "\\a.dat", path));
}

TEST(RemovalScope, OnlyTheTwoProductKeysUnderTheMachineRoot) {
    struct Case {
        std::string value;
        bool allowed;
    };
    const Case cases[] = {
        {"2,SOFTWARE\\Velmark\\enggOrvex\\V8", true},
        {"2,software\\velmark\\ENGGORVEX\\v8", true},
        {"2,SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\enggOrvex V8", true},
        {"0,SOFTWARE\\Velmark\\enggOrvex\\V8", false},
        {"1,SOFTWARE\\Velmark\\enggOrvex\\V8", false},
        {"3,SOFTWARE\\Velmark\\enggOrvex\\V8", false},
        {"4,SOFTWARE\\Velmark\\enggOrvex\\V8", false},
        {"02,SOFTWARE\\Velmark\\enggOrvex\\V8", false},
        {"SOFTWARE\\Velmark\\enggOrvex\\V8", false},  // no comma
        {"2,SOFTWARE\\Velmark", false},
        {"2,SOFTWARE\\Velmark\\enggOrvex\\V8\\Sub", false},
        {"2,SOFTWARE\\Velmark\\enggOrvex\\V8\\", false},
        {"2,SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", false},
        {"2,", false},
    };
    const CRemovalScope scope = SampleScope();
    for (const Case& c : cases) {
        HKEY root = nullptr;
        std::string key;
        EXPECT_EQ(scope.AllowsRegistryKey(c.value, root, key), c.allowed) << c.value;
        if (c.allowed) {
            EXPECT_EQ(root, HKEY_LOCAL_MACHINE);
            EXPECT_EQ(key, c.value.substr(2));
        }
    }
}

TEST(RemovalScope, WithoutShellFoldersOrInstallFolderNothingOfThemIsAllowed) {
    CRemovalScope noShell("C:\\Orvex", "", "");
    std::string path;
    EXPECT_TRUE(noShell.AllowsFile("C:\\Orvex\\readme.txt", path));
    EXPECT_FALSE(noShell.AllowsFile(kGroup + "\\Orvex V8.5.LNK", path));
    EXPECT_FALSE(noShell.AllowsFile("C:\\U\\Desktop\\土方计算地形分析.LNK", path));
    for (const char* install : {"", "\\\\server\\share\\Orvex", "Orvex", "\\"}) {
        CRemovalScope none(install, "", "");
        EXPECT_FALSE(none.AllowsFile(std::string(install) + "\\readme.txt", path)) << install;
        EXPECT_FALSE(none.AllowsFolder(std::string(install) + "\\Support", path)) << install;
    }
    CRemovalScope none;
    EXPECT_FALSE(none.AllowsFile("C:\\readme.txt", path));
}

TEST(RemovalScope, NothingThroughOrAtAReparsePointBelowTheInstallFolder) {
    TempFolder install, outside;
    MakeFolders(install / "Support");
    MakeFolders(outside / "Support");
    WriteFileBytes(outside / "Support\\a.dat", "someone else's");
    UnixFolderLink link(install / "Support\\linked", outside.Path());
    ASSERT_TRUE(link.Made());
    CRemovalScope scope(install.Path(), "", "");
    std::string path;
    EXPECT_FALSE(scope.AllowsFile(install / "Support\\linked\\Support\\a.dat", path));
    EXPECT_FALSE(scope.AllowsFolder(install / "Support\\linked\\Support", path));
    EXPECT_FALSE(scope.AllowsFolder(install / "Support\\linked", path));
    EXPECT_TRUE(scope.AllowsFile(install / "Support\\plain.dat", path));
    // The install folder itself may be reached through a link: Setup installed there.
    UnixFolderLink installLink(outside / "Orvex", install.Path());
    ASSERT_TRUE(installLink.Made());
    CRemovalScope linked(outside / "Orvex", "", "");
    EXPECT_TRUE(linked.AllowsFile(outside / "Orvex\\Support\\plain.dat", path));
}

}  // namespace
