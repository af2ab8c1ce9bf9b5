#include "setup/wizard/SetupApp.h"

#include "framework/CommonControls.h"
#include "framework/DllSearch.h"
#include "framework/Handles.h"
#include "setup/wizard/SetupDlg.h"

#include <commctrl.h>

namespace {
CSetupApp theApp;
}

bool CSetupApp::InitInstance() {
    ScopedOleInit ole;  // shell and picture services of the pages run on this thread
    InitCommonControlsFromSystem(ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES);
    CSetupDlg wizard(nullptr);
    wizard.DoModal();
    return false;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Started from a download or medium folder: before any library is loaded by name.
    HardenDllSearch();
    return CWinApp::Current()->Start(instance);
}
