#include "uninstall/dialog/UninstallApp.h"

#include "framework/CommonControls.h"
#include "framework/DllSearch.h"
#include "framework/Handles.h"
#include "uninstall/dialog/UninstallDlg.h"
#include "uninstall/dialog/UninstallTexts.h"

#include <commctrl.h>

namespace {
CUninstallApp theApp;
}

bool CUninstallApp::InitInstance() {
    ScopedOleInit ole;  // control containment
    InitCommonControlsFromSystem(ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES);
    if (MessageBoxA(nullptr, uninstall::kConfirmQuestion, uninstall::kConfirmCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return false;
    CUninstallDlg dialog;
    dialog.DoModal();
    return false;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before any library is loaded by name: the product folder may hold files of anyone who could write there.
    HardenDllSearch();
    return CWinApp::Current()->Start(instance);
}
