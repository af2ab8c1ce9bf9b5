#include "uninstall/dialog/UninstallApp.h"

#include "framework/Handles.h"
#include "uninstall/dialog/UninstallDlg.h"
#include "uninstall/dialog/UninstallTexts.h"

#include <commctrl.h>

namespace {
CUninstallApp theApp;
}

bool CUninstallApp::InitInstance() {
    ScopedOleInit ole;  // control containment
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (MessageBoxA(nullptr, uninstall::kConfirmQuestion, uninstall::kConfirmCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return false;
    CUninstallDlg dialog;
    dialog.DoModal();
    return false;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return CWinApp::Current()->Start(instance); }
