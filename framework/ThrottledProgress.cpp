#include "framework/ThrottledProgress.h"

#include <commctrl.h>

void CThrottledProgress::Attach(HWND window, HWND statusLine, HWND progressBar) {
    m_window = window;
    m_statusLine = statusLine;
    m_progressBar = progressBar;
}

void CThrottledProgress::Report(const std::string& status) {
    m_status = status;
    ++m_pendingSteps;
    if (GetTickCount() - m_lastShown >= m_intervalMs) {
        Flush();
    } else if (!m_timerSet) {
        m_timerSet = SetTimer(m_window, m_timerId, m_intervalMs, nullptr) != 0;
    }
}

void CThrottledProgress::Flush() {
    if (m_timerSet) KillTimer(m_window, m_timerId);
    m_timerSet = false;
    if (m_pendingSteps == 0) return;
    SetWindowTextA(m_statusLine, m_status.c_str());
    SendMessageA(m_progressBar, PBM_DELTAPOS, static_cast<WPARAM>(m_pendingSteps), 0);
    m_pendingSteps = 0;
    m_lastShown = GetTickCount();
}
