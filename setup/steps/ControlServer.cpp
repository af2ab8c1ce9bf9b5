#include "setup/steps/ControlServer.h"

#include "framework/Handles.h"

#include <windows.h>

namespace {

// The self-registration entries every control file exports.
constexpr char kRegisterEntry[] = "DllRegisterServer";
constexpr char kUnregisterEntry[] = "DllUnregisterServer";
using ServerEntry = HRESULT(STDAPICALLTYPE*)();

// The control's own folder and the system's: a control may bring libraries of its own, and the
// process's search is kept to the system folder.
UniqueLibrary LoadControl(const std::string& filePath) {
    HMODULE module =
        LoadLibraryExA(filePath.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    // Systems without those search flags refuse them; there the classic way does the same.
    if (!module && GetLastError() == ERROR_INVALID_PARAMETER)
        module = LoadLibraryExA(filePath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return UniqueLibrary(module);
}

bool CallServerEntry(const std::string& filePath, const char* entryName) {
    // As the system's registration tool does: controls may need COM while they (un)register, and fail
    // silently without it. Declared first, so the library is freed before COM is undone.
    const ScopedComInit com;
    const UniqueLibrary library = LoadControl(filePath);
    if (!library.Valid()) return false;
    const auto entry =
        reinterpret_cast<ServerEntry>(reinterpret_cast<void*>(GetProcAddress(library.Get(), entryName)));
    if (!entry) return false;
    return entry() == S_OK;
}

}  // namespace

bool RegisterServer(const std::string& filePath) { return CallServerEntry(filePath, kRegisterEntry); }

bool UnregisterServer(const std::string& filePath) { return CallServerEntry(filePath, kUnregisterEntry); }
