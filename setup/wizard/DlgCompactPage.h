#pragma once
#include "setup/wizard/WizardPage.h"

// Page 1: the licence agreement; next is possible only while "同意" is chosen. The choice is the
// wizard's agreement flag.
class CDlgCompactPage : public CWizardPage {
public:
    CDlgCompactPage(HWND parent, WizardState& state);

protected:
    BOOL OnInitDialog() override;

private:
    void ShowChoice(bool agreed);
    void OnAgreeClicked();
    void OnDisagreeClicked();
};
