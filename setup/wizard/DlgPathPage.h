#pragma once
#include "setup/wizard/WizardPage.h"

// Page 2: the target folder, typed or browsed to. Only next takes over what was typed; back leaves the
// wizard's folder as it was.
class CDlgPathPage : public CWizardPage {
public:
    CDlgPathPage(HWND parent, WizardState& state);

protected:
    BOOL OnInitDialog() override;

private:
    void OnNext();
    void OnBrowse();
};
