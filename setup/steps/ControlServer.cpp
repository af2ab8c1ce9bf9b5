#include "setup/steps/ControlServer.h"

#include "framework/Handles.h"

#include <windows.h>

namespace {

// The self-registration entries every control file exports.
constexpr char kRegisterEntry[] = "DllRegisterServer";
constexpr char kUnregisterEntry[] = "DllUnregisterServer";
using ServerEntry = HRESULT(STDAPICALLTYPE*)();

bool CallServerEntry(const std::string& filePath, const char* entryName) {
    const UniqueLibrary library(LoadLibraryA(filePath.c_str()));
    if (!library.Valid()) return false;
    const auto entry =
        reinterpret_cast<ServerEntry>(reinterpret_cast<void*>(GetProcAddress(library.Get(), entryName)));
    if (!entry) return false;
    return entry() == S_OK;
}

}  // namespace

bool RegisterServer(const std::string& filePath) { return CallServerEntry(filePath, kRegisterEntry); }

bool UnregisterServer(const std::string& filePath) { return CallServerEntry(filePath, kUnregisterEntry); }
