#include "framework/DllSearch.h"
#include "framework/Strings.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {
constexpr char kProbe[] = "orvex_dll_probe.dll";  // built beside this program
}

TEST(DllSearch, AfterHardeningLibrariesLoadedByNameComeFromTheSystemFolderOnly) {
    HMODULE planted = LoadLibraryA(kProbe);
    ASSERT_NE(planted, nullptr) << "the probe must be found beside the program before hardening";
    FreeLibrary(planted);

    ASSERT_TRUE(HardenDllSearch());
    EXPECT_EQ(LoadLibraryA(kProbe), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    HMODULE system = LoadLibraryA("version.dll");
    EXPECT_NE(system, nullptr);
    if (system) FreeLibrary(system);
    // A library named by its full path still loads.
    const std::string self = ModuleFilePath(nullptr);
    HMODULE named = LoadLibraryA((self.substr(0, FindLastBackslash(self) + 1) + kProbe).c_str());
    EXPECT_NE(named, nullptr);
    if (named) FreeLibrary(named);
}
