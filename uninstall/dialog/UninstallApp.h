#pragma once
#include "framework/App.h"

// The Uninstall program: asks, runs the uninstall dialog and ends when it closes.
class CUninstallApp : public CWinApp {
protected:
    bool InitInstance() override;
};
