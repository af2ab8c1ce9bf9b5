#include "SetupSession.h"
#include "TestSupport.h"
#include "framework/Handles.h"
#include "framework/Strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// The program's manifest resource (type 24, ID 1), as the loader reads it.
std::string ManifestOf(const std::string& program) {
    const UniqueLibrary module(LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module.Valid()) return std::string();
    HRSRC resource = FindResourceA(module.Get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL loaded = resource ? LoadResource(module.Get(), resource) : nullptr;
    const char* text = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return text ? std::string(text, SizeofResource(module.Get(), resource)) : std::string();
}

// The names of the libraries a program imports, read from its file's import directory.
std::vector<std::string> ImportsOf(const std::string& program) {
    const std::string image = ReadFileBytes(program);
    std::vector<std::string> names;
    auto at = [&](size_t offset, size_t size) { return offset + size <= image.size() ? image.data() + offset : nullptr; };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return names;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE) return names;
    const auto* sections = IMAGE_FIRST_SECTION(nt);
    auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const IMAGE_SECTION_HEADER& s = sections[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return image.size();
    };
    const DWORD importRva = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t offset = fileOffset(importRva);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(offset, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
        if (!entry || entry->Name == 0) break;
        const char* name = at(fileOffset(entry->Name), 1);
        if (name) names.emplace_back(name, strnlen(name, image.data() + image.size() - name));
    }
    return names;
}

}  // namespace

TEST(SetupProgram, CarriesAManifestThatAsksForElevationNamesTheSystemsAndIsDpiAware) {
    const std::string manifest = ManifestOf(BuiltSetupPath());
    ASSERT_FALSE(manifest.empty());
    for (const char* part : {"<requestedExecutionLevel level=\"requireAdministrator\" uiAccess=\"false\"/>",
                             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
                             ">true</dpiAware>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    // The classic controls: no dependency on the themed common controls.
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

TEST(SetupProgram, ImportsOnlyLibrariesTheSystemAlwaysLoadsFromItsOwnFolder) {
    // The system's known libraries: a copy planted beside the program is never loaded in their place.
    const std::set<std::string> known = {"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll",
                                         "ole32.dll",    "oleaut32.dll", "msvcrt.dll", "comdlg32.dll", "shlwapi.dll"};
    const std::vector<std::string> imports = ImportsOf(BuiltSetupPath());
    ASSERT_FALSE(imports.empty());
    for (std::string name : imports) {
        CharLowerA(&name[0]);
        EXPECT_TRUE(known.count(name)) << name;
    }
}
