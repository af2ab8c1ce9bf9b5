#pragma once
#include "framework/ThrottledProgress.h"
#include "setup/steps/SetupThread.h"
#include "setup/wizard/WizardPage.h"

#include <string>

// Page 3: starts the installation worker and shows its progress. The page owns the worker; whoever
// runs the page must call WaitForWorker before the page goes away or runs again. It gives the wizard's
// source folder its trailing backslash and keeps its own copy of the target folder.
class CDlgInstallPage : public CWizardPage {
public:
    CDlgInstallPage(HWND parent, WizardState& state);

    // Waits, serving the worker's messages, until its thread has ended.
    void WaitForWorker() { m_worker.WaitPumping(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter must not leave the page while the worker runs
    void OnCancel() override;

private:
    LRESULT OnProgress(LPARAM targetPath);
    LRESULT OnConfiguring();

    CSetupThread m_worker;
    std::string m_targetFolder;  // trimmed, with a trailing backslash
    CThrottledProgress m_progress;
};
