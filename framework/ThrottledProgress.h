#pragma once
// A status line and a progress bar fed by a stream of reports from a worker, one per file. Every report
// counts, but the controls are repainted at most every interval, and once more by a timer for the last
// report: under Wine a status line repainted per file costs more than deleting or copying the file.
#include "framework/Charset.h"

#include <windows.h>

#include <string>

class CThrottledProgress {
public:
    CThrottledProgress(UINT_PTR timerId, UINT intervalMs) : m_timerId(timerId), m_intervalMs(intervalMs) {}
    CThrottledProgress(const CThrottledProgress&) = delete;
    CThrottledProgress& operator=(const CThrottledProgress&) = delete;

    // The window whose timer is used (it passes WM_TIMER with TimerId() to Flush), its status line and
    // its progress bar.
    void Attach(HWND window, HWND statusLine, HWND progressBar);
    // One report: the text the status line is to show and one step of the bar.
    void Report(const std::string& status);
    // Shows what is pending now; call it from the timer and before the controls change their state.
    void Flush();
    UINT_PTR TimerId() const { return m_timerId; }

private:
    UINT_PTR m_timerId;
    UINT m_intervalMs;
    HWND m_window = nullptr;
    HWND m_statusLine = nullptr;
    HWND m_progressBar = nullptr;
    std::string m_status;      // latest text, not yet shown
    int m_pendingSteps = 0;    // steps not yet shown
    DWORD m_lastShown = 0;     // tick of the last repaint
    bool m_timerSet = false;
};
