#include "setup/wizard/WizardPage.h"

#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"

BOOL CWizardPage::OnInitDialog() {
    TakeParentIcons();
    if (m_title.SubclassDlgItem(IDC_TITLE, GetSafeHwnd())) m_title.SetShadow(true);
    ShadeButton(m_back, IDC_BACK, setup::kForwardShade);
    ShadeButton(m_next, IDC_NEXT, setup::kForwardShade);
    ShadeButton(m_cancel, IDCANCEL, setup::kCancelShade);
    return TRUE;
}

void CWizardPage::ShadeButton(CxShadeButton& button, int id, int kind) {
    if (!button.SubclassDlgItem(id, GetSafeHwnd())) return;
    button.BuildShadeImages(kind, setup::kShadeGranularity, setup::kShadeHighlight, setup::kShadeColouring,
                            setup::kShadeColour);
}

void CWizardPage::EndWith(INT_PTR result) {
    UpdateData(true);
    EndDialog(result);
}
