#pragma once
#include "setup/wizard/WizardPage.h"

// Page 4: the end of the wizard, opening the read-me when asked.
class CDlgFinishPage : public CWizardPage {
public:
    CDlgFinishPage(HWND parent, WizardState& state);

protected:
    BOOL OnInitDialog() override;

private:
    void OnFinish();
};
