#pragma once
// The uninstall dialog: finds the log, starts the worker and shows what it deletes; completion offers
// the finish button. The dialog owns the worker and never goes away while its thread runs.
#include "controls/ShadeButton.h"
#include "controls/StaticEx.h"
#include "framework/Dialog.h"
#include "framework/ThrottledProgress.h"
#include "uninstall/worker/UninstallThread.h"

#include <string>

class CUninstallDlg : public CDialog {
public:
    explicit CUninstallDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    // Finish ends the dialog only once it is enabled: Enter during the run does nothing.
    void OnOK() override;
    // Cancel and the close box stop the worker and wait for it before the dialog ends.
    void OnCancel() override;

private:
    LRESULT OnProgress(const char* path);
    LRESULT OnFilesDone();
    LRESULT OnDone();
    LRESULT OnFailed();
    // While minimised: the application icon centred on the erased background.
    LRESULT OnPaint();

    CStaticEx m_thanks;
    CxShadeButton m_finish;
    CxShadeButton m_cancel;
    HICON m_icon;
    CThrottledProgress m_progress;
    CUninstallThread m_worker;
};
