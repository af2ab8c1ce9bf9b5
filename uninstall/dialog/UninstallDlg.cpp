#include "uninstall/dialog/UninstallDlg.h"

#include "framework/App.h"
#include "framework/Strings.h"
#include "setup/steps/SetupConstants.h"
#include "uninstall/dialog/UninstallTexts.h"
#include "uninstall/dialog/resource.h"
#include "uninstall/worker/InstallFolder.h"
#include "uninstall/worker/UninstallMessages.h"

#include <commctrl.h>

CUninstallDlg::CUninstallDlg(HWND parent)
    : CDialog(IDD_UNINSTALL, parent),
      m_icon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_progress(uninstall::kProgressTimerId, uninstall::kProgressRepaintMs) {
    OnMessage(UWM_UNINSTALL_PROGRESS,
              [this](WPARAM, LPARAM path) { return OnProgress(reinterpret_cast<const char*>(path)); });
    OnMessage(UWM_UNINSTALL_FILES_DONE, [this](WPARAM, LPARAM) { return OnFilesDone(); });
    OnMessage(UWM_UNINSTALL_DONE, [this](WPARAM, LPARAM) { return OnDone(); });
    OnMessage(UWM_UNINSTALL_FAILED, [this](WPARAM, LPARAM) { return OnFailed(); });
    OnMessage(WM_TIMER, [this](WPARAM timer, LPARAM) -> LRESULT {
        if (timer == m_progress.TimerId()) m_progress.Flush();
        return 0;
    });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) { return OnPaint(); });
    OnMessage(WM_QUERYDRAGICON, [this](WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_icon); });
}

BOOL CUninstallDlg::OnInitDialog() {
    m_thanks.SubclassDlgItem(IDC_THANKS, GetSafeHwnd());
    m_finish.SubclassDlgItem(IDOK, GetSafeHwnd());
    m_cancel.SubclassDlgItem(IDCANCEL, GetSafeHwnd());
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
    m_thanks.SetShadow(true);
    using namespace uninstall;
    m_finish.BuildShadeImages(kFinishShade, kShadeGranularity, kShadeHighlight, kShadeColouring, kShadeColour);
    m_cancel.BuildShadeImages(kCancelShade, kShadeGranularity, kShadeHighlight, kShadeColouring, kShadeColour);
    EnableItem(IDOK, false);
    ShowItem(IDC_DONE_LABEL, false);

    std::string folder;
    if (!GetInstallFolder(folder)) folder = ProgramFolder();
    const std::string log = folder + setup::kInstallLogName;
    if (GetFileAttributesA(log.c_str()) == INVALID_FILE_ATTRIBUTES) {  // nothing to undo: close silently
        PostMessageA(GetSafeHwnd(), WM_CLOSE, 0, 0);
        return FALSE;
    }

    m_worker.SetMainWindow(GetSafeHwnd());
    if (!m_worker.LoadLog(log)) {  // the failure text follows: UWM_UNINSTALL_FAILED is already posted
        PostMessageA(GetSafeHwnd(), WM_CLOSE, 0, 0);
        return TRUE;
    }
    m_progress.Attach(GetSafeHwnd(), Item(IDC_STATUS), Item(IDC_PROGRESS));
    // A 32-bit range: a 16-bit one would wrap above 65,535 files.
    SendMessageA(Item(IDC_PROGRESS), PBM_SETRANGE32, 0, m_worker.CountEntries(installlog::EntryKind::FileCopy));
    SendMessageA(Item(IDC_PROGRESS), PBM_SETSTEP, 1, 0);
    m_worker.CreateThread();
    return TRUE;
}

void CUninstallDlg::OnOK() {
    if (IsWindowEnabled(Item(IDOK))) CDialog::OnOK();
}

void CUninstallDlg::OnCancel() {
    m_worker.RequestStop();
    m_worker.WaitPumping();
    CDialog::OnCancel();
}

LRESULT CUninstallDlg::OnProgress(const char* path) {
    m_progress.Report(FormatText(uninstall::kDeleteStatusFormat, path));
    return 1;
}

LRESULT CUninstallDlg::OnFilesDone() {
    m_progress.Flush();
    SetItemText(IDC_STATUS, "");
    return 1;
}

LRESULT CUninstallDlg::OnDone() {
    m_progress.Flush();
    SetItemText(IDC_STATUS, "");
    // The empty status line lies over the completion label and, drawn after it as a transparent
    // control, would paint it out.
    ShowItem(IDC_STATUS, false);
    ShowItem(IDC_PROGRESS, false);
    ShowItem(IDC_FILES_GROUP, false);
    ShowItem(IDC_DONE_LABEL, true);
    EnableItem(IDOK, true);
    SendMessageA(GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDOK)), TRUE);
    return 1;
}

LRESULT CUninstallDlg::OnFailed() {
    MessageBoxA(GetSafeHwnd(), uninstall::kFailedText, ApplicationName().c_str(), MB_OK | MB_ICONINFORMATION);
    EndDialog(IDCANCEL);
    return 1;
}

LRESULT CUninstallDlg::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(GetSafeHwnd(), &paint);
    if (IsIconic(GetSafeHwnd())) {
        SendMessageA(GetSafeHwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        RECT client;
        GetClientRect(GetSafeHwnd(), &client);
        const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, m_icon);
    }
    EndPaint(GetSafeHwnd(), &paint);
    return 0;
}
