#include "framework/CommonControls.h"

#include <commctrl.h>

bool InitCommonControlsFromSystem(DWORD classes) {
    using InitCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const HMODULE library = LoadLibraryA("comctl32.dll");
    if (!library) return false;
    const auto init = reinterpret_cast<InitCall>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    const INITCOMMONCONTROLSEX request{sizeof(INITCOMMONCONTROLSEX), classes};
    return init && init(&request);
}
