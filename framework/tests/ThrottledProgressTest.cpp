#include "framework/CommonControls.h"
#include "framework/Strings.h"
#include "framework/ThrottledProgress.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// A hidden window with a status line and a progress bar, as a dialog holds them.
struct ProgressWindow {
    ProgressWindow() {
        InitCommonControlsFromSystem(ICC_PROGRESS_CLASS);
        window = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 400, 100, nullptr, nullptr, nullptr, nullptr);
        status = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 400, 20, window, nullptr, nullptr, nullptr);
        bar = CreateWindowExA(0, PROGRESS_CLASS, "", WS_CHILD, 0, 30, 400, 20, window, nullptr, nullptr, nullptr);
        SendMessageA(bar, PBM_SETRANGE32, 0, 100000);
    }
    ~ProgressWindow() { DestroyWindow(window); }
    int Position() const { return static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)); }
    HWND window, status, bar;
};

TEST(ThrottledProgress, EveryReportCountsAndTheLastOneIsShownOnceFlushed) {
    ProgressWindow w;
    CThrottledProgress progress(1, 60000);  // a long interval: only the first report is shown at once
    progress.Attach(w.window, w.status, w.bar);
    progress.Report("first");
    EXPECT_EQ(WindowText(w.status), "first");
    EXPECT_EQ(w.Position(), 1);
    for (int i = 2; i <= 70000; ++i) progress.Report("file " + std::to_string(i));
    EXPECT_EQ(WindowText(w.status), "first");
    progress.Flush();
    EXPECT_EQ(WindowText(w.status), "file 70000");
    EXPECT_EQ(w.Position(), 70000);  // beyond 16 bits, nothing lost
    progress.Flush();
    EXPECT_EQ(w.Position(), 70000);
}

TEST(ThrottledProgress, TheTimerShowsTheLastReportWithoutAnotherOne) {
    ProgressWindow w;
    constexpr UINT kIntervalMs = 30;
    CThrottledProgress progress(7, kIntervalMs);
    progress.Attach(w.window, w.status, w.bar);
    progress.Report("a");
    progress.Report("b");  // within the interval: waits for the timer
    MSG msg;
    const DWORD start = GetTickCount();
    while (WindowText(w.status) != "b" && GetTickCount() - start < 10000) {
        if (PeekMessageA(&msg, w.window, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.wParam == progress.TimerId())
            progress.Flush();
        Sleep(1);
    }
    EXPECT_EQ(WindowText(w.status), "b");
    EXPECT_EQ(w.Position(), 2);
}

}  // namespace
