#include "setup/wizard/SetupDlg.h"

#include "framework/Handles.h"
#include "framework/Strings.h"
#include "setup/steps/RegistryStrings.h"
#include "setup/steps/SetupConstants.h"
#include "setup/wizard/DlgCompactPage.h"
#include "setup/wizard/DlgFinishPage.h"
#include "setup/wizard/DlgInstallPage.h"
#include "setup/wizard/DlgIntroPage.h"
#include "setup/wizard/DlgPathPage.h"
#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"

namespace {
// Pages in wizard order.
enum Page { kIntro, kAgreement, kFolder, kInstall, kFinish };
}  // namespace

CSetupDlg::CSetupDlg(HWND parent)
    : CDialog(IDD_SETUP_MAIN, parent),
      m_icon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))) {
    OnMessage(WM_ERASEBKGND, [this](WPARAM dc, LPARAM) { return OnEraseBackground(reinterpret_cast<HDC>(dc)); });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) { return OnPaint(); });
    OnMessage(WM_QUERYDRAGICON, [this](WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_icon); });
    OnMessage(WM_TIMER, [this](WPARAM timer, LPARAM) -> LRESULT {
        if (timer == setup::kSlideTimerId) m_slides.Advance(GetSafeHwnd());
        return 0;
    });
    OnMessage(WM_DESTROY, [this](WPARAM, LPARAM) -> LRESULT {
        m_slides.Stop(GetSafeHwnd());
        return 0;
    });
}

BOOL CSetupDlg::OnInitDialog() {
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageA(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));

    const std::string program = ModuleFilePath(nullptr);
    const size_t slash = FindLastBackslash(program);
    m_state.sourceFolder = slash == std::string::npos ? program : program.substr(0, slash);
    m_slides.LoadPictures(m_state.sourceFolder);

    if (DeclinesReinstall()) {
        PostMessageA(GetSafeHwnd(), WM_CLOSE, 0, 0);
        return FALSE;
    }

    SetWindowTextA(GetSafeHwnd(), setup::kWizardTitle);
    m_state.agreed = 0;
    m_state.targetFolder = setup::kDefaultTargetFolder;
    ShowWindow(GetSafeHwnd(), SW_SHOWMAXIMIZED);
    m_slides.Start(GetSafeHwnd());

    RunWizard();
    PostMessageA(GetSafeHwnd(), WM_CLOSE, 0, 0);
    return TRUE;
}

bool CSetupDlg::DeclinesReinstall() {
    std::string installPath;  // whatever it holds: its presence means "installed"
    if (!ReadMachineString(setup::kProductKey, setup::kInstallPathValue, installPath)) return false;
    return MessageBoxA(GetSafeHwnd(), setup::kReinstallQuestion, setup::kReinstallCaption,
                       MB_YESNO | MB_ICONQUESTION) != IDYES;
}

bool CSetupDlg::ConfirmQuit() {
    return MessageBoxA(GetSafeHwnd(), setup::kQuitQuestion, setup::kWizardTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CSetupDlg::RunWizard() {
    const HWND self = GetSafeHwnd();
    CDlgIntroPage intro(self, m_state);
    CDlgCompactPage agreement(self, m_state);
    CDlgPathPage folder(self, m_state);
    CDlgInstallPage install(self, m_state);
    CDlgFinishPage finish(self, m_state);
    CWizardPage* const pages[] = {&intro, &agreement, &folder, &install, &finish};

    int page = kIntro;
    while (page <= kFinish) {
        const INT_PTR result = pages[page]->DoModal();
        // The worker lives in the page: it must have ended before the page is run again or destroyed.
        if (page == kInstall) install.WaitForWorker();
        switch (result) {
        case IDCANCEL:
            if (ConfirmQuit()) return;
            break;
        case ID_WIZBACK:
            if (page > kIntro) --page;
            break;
        case ID_WIZNEXT:
            ++page;
            break;
        case ID_WIZFINISH:
            return;
        case -1:  // the page could not be created: running it again would loop for ever
            return;
        default:
            break;
        }
    }
}

LRESULT CSetupDlg::OnEraseBackground(HDC dc) {
    RECT client;
    GetClientRect(GetSafeHwnd(), &client);
    m_slides.EraseBackground(dc, client);
    return 1;
}

LRESULT CSetupDlg::OnPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(GetSafeHwnd(), &paint);
    if (dc && IsIconic(GetSafeHwnd())) {
        // Minimised: the application icon, centred.
        RECT client;
        GetClientRect(GetSafeHwnd(), &client);
        DrawIcon(dc, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
                 (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, m_icon);
    }
    EndPaint(GetSafeHwnd(), &paint);
    return 0;
}
