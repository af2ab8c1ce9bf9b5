#pragma once
#include "controls/StaticEx.h"
#include "setup/wizard/WizardPage.h"

// Page 0: welcome; next or cancel.
class CDlgIntroPage : public CWizardPage {
public:
    CDlgIntroPage(HWND parent, WizardState& state);

protected:
    BOOL OnInitDialog() override;

private:
    CStaticEx m_hint;
};
