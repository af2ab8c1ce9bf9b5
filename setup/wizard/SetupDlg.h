#pragma once
// The main window: a full-screen backdrop with the medium's slide show, which runs the wizard's pages
// from its initialisation.
#include "framework/Dialog.h"
#include "setup/wizard/SlideShow.h"
#include "setup/wizard/WizardState.h"

#include <string>

class CSetupDlg : public CDialog {
public:
    explicit CSetupDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    // True when "installPath" exists and the user does not want to reinstall.
    bool DeclinesReinstall();
    void RunWizard();
    // The quit question after a cancelled page; true to leave the wizard.
    bool ConfirmQuit();
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnPaint();

    WizardState m_state;
    CSlideShow m_slides;
    HICON m_icon;
};
