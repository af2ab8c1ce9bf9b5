#include "TestSupport.h"
#include "framework/DllSearch.h"
#include "setup/steps/ControlServer.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <windows.h>

namespace {

using namespace testing_support;


TEST(ControlServer, RegistersAndUnregistersOnlyALoadableServerWhoseEntrySucceedsAndAlwaysFreesIt) {
    struct Case {
        const char* file;
        bool registered;
    };
    const Case cases[] = {
        {"GoodControl.ocx", true},
        {"FailingControl.ocx", false},    // its entry returns an error
        {"EntrylessControl.ocx", false},  // a library without the entry
        {"NotALibrary.ocx", false},       // a text file
        {"Missing.ocx", false},
        {"ComControl.ocx", true},  // registers only where COM is initialised, as the system's tool does
    };
    FixedKeysLock lock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
        EXPECT_EQ(RegisterServer(ControlFixturePath(c.file)), c.registered);
        EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY), c.registered);
        EXPECT_EQ(GetModuleHandleA(c.file), nullptr) << "library left loaded";
        EXPECT_EQ(UnregisterServer(ControlFixturePath(c.file)), c.registered);
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
        EXPECT_EQ(GetModuleHandleA(c.file), nullptr) << "library left loaded";
    }
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
    // The thread's COM is as it was: nothing was left initialised.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(com, S_OK);
    if (SUCCEEDED(com)) CoUninitialize();
}

TEST(ControlServer, AControlFindsTheLibrariesBesideItWhileTheProgramsSearchIsHardened) {
    // As in Setup, where libraries loaded by name come from the system folder only.
    ASSERT_TRUE(HardenDllSearch());
    TempFolder controls;
    for (const char* file : {"DependentControl.ocx", "ControlHelper.dll"})
        ASSERT_TRUE(CopyFileA(ControlFixturePath(file).c_str(), (controls / file).c_str(), FALSE)) << file;
    FixedKeysLock lock;
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
    EXPECT_TRUE(RegisterServer(controls / "DependentControl.ocx"));
    EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY));
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
    // Both libraries were freed again.
    EXPECT_TRUE(DeleteFileA((controls / "ControlHelper.dll").c_str()));
    EXPECT_TRUE(DeleteFileA((controls / "DependentControl.ocx").c_str()));
}

}  // namespace
