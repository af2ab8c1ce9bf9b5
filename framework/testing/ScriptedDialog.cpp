#include "framework/testing/ScriptedDialog.h"

namespace testing_support {

namespace {
// Posted at initialisation: the steps run once the modal loop has shown the dialog.
constexpr UINT kRunSteps = WM_APP + 0x3A0;
}  // namespace

ScriptedDialog::ScriptedDialog(UINT templateId, Steps steps) : CDialog(templateId), m_steps(std::move(steps)) {
    OnMessage(kRunSteps, [this](WPARAM, LPARAM) -> LRESULT {
        if (m_steps) m_steps(*this);
        EndDialog(IDOK);
        return 0;
    });
}

BOOL ScriptedDialog::OnInitDialog() {
    if (m_initialise) m_initialise(*this);
    // The dialog manager would show it only once the queue is empty; the steps expect it on screen.
    ShowWindow(GetSafeHwnd(), SW_SHOW);
    PostMessageA(GetSafeHwnd(), kRunSteps, 0, 0);
    return TRUE;
}

void PumpMessagesFor(DWORD milliseconds) {
    PumpMessagesUntil(milliseconds, [] { return false; });
}

bool PumpMessagesUntil(DWORD timeoutMs, const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (condition()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

}  // namespace testing_support
