#include "setup/steps/SetupConstants.h"
#include "setup/tests/RegistryTestKeys.h"
#include "uninstall/worker/InstallFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

TEST(InstallFolder, TheInstallPathEndsInExactlyOneBackslash) {
    struct Case {
        std::string stored;
        std::string folder;
    };
    // 乗 ends in the backslash's byte but is no backslash: the folder still gets one.
    const Case cases[] = {
        {"C:\\Orvex\\", "C:\\Orvex\\"},
        {"C:\\Orvex", "C:\\Orvex\\"},
        {"C:\\乗", "C:\\乗\\"},
        {"C:\\乗\\", "C:\\乗\\"},
    };
    FixedKeysLock lock;
    for (const Case& c : cases) {
        WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, c.stored});
        std::string folder;
        EXPECT_TRUE(GetInstallFolder(folder)) << c.stored;
        EXPECT_EQ(folder, c.folder);
    }
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
}

TEST(InstallFolder, AMissingInstallPathFailsAndLeavesTheEmptyProductKeyBehind) {
    FixedKeysLock lock;
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
    std::string folder = "unchanged";
    EXPECT_FALSE(GetInstallFolder(folder));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(RegistryKeyEntryCount(HKEY_LOCAL_MACHINE, setup::kProductKey), 0);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
}

TEST(InstallFolder, AnEmptyInstallPathFailsInsteadOfNamingTheDriveRoot) {
    FixedKeysLock lock;
    WriteRegistryValue({HKEY_LOCAL_MACHINE, setup::kProductKey, setup::kInstallPathValue, ""});
    std::string folder = "unchanged";
    EXPECT_FALSE(GetInstallFolder(folder));
    EXPECT_EQ(folder, "");
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
}

}  // namespace
