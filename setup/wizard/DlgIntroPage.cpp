#include "setup/wizard/DlgIntroPage.h"

#include "setup/wizard/resource.h"

CDlgIntroPage::CDlgIntroPage(HWND parent, WizardState& state) : CWizardPage(IDD_INTRO_PAGE, parent, state) {
    OnCommandId(IDC_NEXT, [this] { EndWith(ID_WIZNEXT); });
}

BOOL CDlgIntroPage::OnInitDialog() {
    CWizardPage::OnInitDialog();
    m_hint.SubclassDlgItem(IDC_INTRO_HINT, GetSafeHwnd());  // drawn like the title, without a shadow
    return TRUE;
}
