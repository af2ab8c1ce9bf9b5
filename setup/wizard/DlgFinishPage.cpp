#include "setup/wizard/DlgFinishPage.h"

#include "framework/Strings.h"
#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"

#include <shellapi.h>

CDlgFinishPage::CDlgFinishPage(HWND parent, WizardState& state) : CWizardPage(IDD_FINISH_PAGE, parent, state) {
    OnCommandId(IDC_NEXT, [this] { OnFinish(); });
}

BOOL CDlgFinishPage::OnInitDialog() {
    CWizardPage::OnInitDialog();
    SetChecked(IDC_README, true);
    return TRUE;
}

void CDlgFinishPage::OnFinish() {
    if (IsChecked(IDC_README)) {
        const std::string readme = WithBackslash(TrimRight(State().targetFolder)) + setup::kReadmeName;
        const DWORD attributes = GetFileAttributesA(readme.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            ShellExecuteA(GetSafeHwnd(), setup::kReadmeVerb, readme.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
    EndWith(ID_WIZFINISH);
}
