#pragma once
// Common ground of the five wizard pages: the parent's icons, the shadowed title label, the shaded back,
// next (or finish) and cancel buttons, and the back/next/finish endings.
#include "controls/ShadeButton.h"
#include "controls/StaticEx.h"
#include "framework/Dialog.h"
#include "setup/wizard/WizardState.h"

class CWizardPage : public CDialog {
public:
    CWizardPage(UINT templateId, HWND parent, WizardState& state)
        : CDialog(templateId, parent), m_state(state) {}

protected:
    BOOL OnInitDialog() override;
    // Exchanges data, then ends the page with the result (ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH).
    void EndWith(INT_PTR result);
    WizardState& State() { return m_state; }

private:
    // Attaches and shades the page's button of that ID, when the page has one.
    void ShadeButton(CxShadeButton& button, int id, int kind);

    WizardState& m_state;
    CStaticEx m_title;
    CxShadeButton m_back;
    CxShadeButton m_next;
    CxShadeButton m_cancel;
};
