// A stand-in for the uninstaller that only schedules its own removal and ends: the end-to-end tests
// watch the real batch remove it, its folder and itself.
#include "uninstall/worker/SelfRemoval.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ScheduleSelfRemoval();
    return 0;
}
