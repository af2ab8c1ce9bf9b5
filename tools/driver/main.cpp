// orvex-driver: drives a running Setup from the command line, one action per call.
//   orvex-driver wait  TITLE MARKER_ID [TIMEOUT_MS]            waits for a window that has control MARKER_ID
//   orvex-driver click TITLE MARKER_ID CONTROL_ID [TIMEOUT_MS] clicks CONTROL_ID in that window
//   orvex-driver text  TITLE MARKER_ID CONTROL_ID              prints the control's text
//   orvex-driver settext TITLE MARKER_ID CONTROL_ID TEXT       types TEXT into the control
//   orvex-driver timeclick TITLE MARKER_ID CONTROL_ID NEXT_MARKER_ID [TIMEOUT_MS]
//                                  clicks, waits for a window with NEXT_MARKER_ID, prints the milliseconds
//   orvex-driver ownedwait TITLE MARKER_ID OWNED_MARKER_ID      waits for a window that window owns (a dialog
//                                  it opened, whatever its title) with control OWNED_MARKER_ID
//   orvex-driver ownedclick TITLE MARKER_ID OWNED_MARKER_ID CONTROL_ID   clicks CONTROL_ID in that owned window
//   orvex-driver hover TITLE MARKER_ID CONTROL_ID               moves the mouse pointer over the control
//   orvex-driver move X Y                                       moves the mouse pointer to a screen point
//   orvex-driver press | release                                the left mouse button goes down or up
//   orvex-driver waitenabled TITLE MARKER_ID CONTROL_ID [TIMEOUT_MS]  waits until the control is enabled
//   orvex-driver timeenabled TITLE MARKER_ID CONTROL_ID NEXT_TITLE NEXT_MARKER_ID NEXT_CONTROL_ID [TIMEOUT_MS]
//                                  clicks, waits until NEXT_CONTROL_ID of the window NEXT_TITLE (with
//                                  NEXT_MARKER_ID) is enabled, prints the milliseconds
// Exit code 0 on success, 1 when the window or control did not appear in time, 2 on bad usage.
#include "tools/driver/Driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How long a step waits for its window unless told otherwise.
constexpr DWORD kDefaultTimeoutMs = 20000;

int Usage() {
    std::fprintf(stderr,
                 "usage: orvex-driver wait TITLE MARKER_ID [TIMEOUT_MS]\n"
                 "       orvex-driver click TITLE MARKER_ID CONTROL_ID [TIMEOUT_MS]\n"
                 "       orvex-driver text TITLE MARKER_ID CONTROL_ID\n"
                 "       orvex-driver settext TITLE MARKER_ID CONTROL_ID TEXT\n"
                 "       orvex-driver timeclick TITLE MARKER_ID CONTROL_ID NEXT_MARKER_ID [TIMEOUT_MS]\n"
                 "       orvex-driver ownedwait TITLE MARKER_ID OWNED_MARKER_ID\n"
                 "       orvex-driver ownedclick TITLE MARKER_ID OWNED_MARKER_ID CONTROL_ID\n"
                 "       orvex-driver hover TITLE MARKER_ID CONTROL_ID\n"
                 "       orvex-driver move X Y\n"
                 "       orvex-driver press | release\n"
                 "       orvex-driver waitenabled TITLE MARKER_ID CONTROL_ID [TIMEOUT_MS]\n"
                 "       orvex-driver timeenabled TITLE MARKER_ID CONTROL_ID NEXT_TITLE NEXT_MARKER_ID "
                 "NEXT_CONTROL_ID [TIMEOUT_MS]\n");
    return 2;
}

// Waits for the window, then until its control is enabled; true when both happened within the time.
bool WaitEnabled(const std::string& title, long marker, long control, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    HWND window = driver::WaitForWindow(title, marker, 0, timeoutMs);
    if (!window) return false;
    const DWORD spent = GetTickCount() - start;
    return driver::PollUntil(timeoutMs > spent ? timeoutMs - spent : 0,
                             [&] { return driver::IsControlEnabled(window, control); });
}

bool ParseNumber(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 0);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "press" || command == "release") {
        if (argc != 2) return Usage();
        return (command == "press" ? driver::PressLeftButton() : driver::ReleaseLeftButton()) ? 0 : 1;
    }
    if (command == "move") {
        long x = 0, y = 0;
        if (argc != 4 || !ParseNumber(argv[2], x) || !ParseNumber(argv[3], y)) return Usage();
        return driver::MoveMouseTo(static_cast<int>(x), static_cast<int>(y)) ? 0 : 1;
    }
    if (argc < 4) return Usage();
    const std::string title = argv[2];
    long marker = 0, control = 0, timeout = kDefaultTimeoutMs;
    if (!ParseNumber(argv[3], marker)) return Usage();

    if (command == "wait") {
        if (argc > 4 && !ParseNumber(argv[4], timeout)) return Usage();
        return driver::WaitForWindow(title, marker, 0, static_cast<DWORD>(timeout)) ? 0 : 1;
    }
    if (argc < 5 || !ParseNumber(argv[4], control)) return Usage();
    if (command == "ownedwait" || command == "ownedclick") {
        long clicked = 0;
        if (argc != (command == "ownedwait" ? 5 : 6) || (argc == 6 && !ParseNumber(argv[5], clicked))) return Usage();
        HWND window = driver::WaitForOwnerWindow(title, marker, kDefaultTimeoutMs);
        HWND owned = window ? driver::WaitForOwnedWindow(window, control, kDefaultTimeoutMs) : nullptr;
        if (!owned) return 1;
        return command == "ownedwait" || driver::Click(owned, clicked, kDefaultTimeoutMs) ? 0 : 1;
    }
    if (command == "hover") {
        if (argc != 5) return Usage();
        HWND window = driver::WaitForWindow(title, marker, 0, kDefaultTimeoutMs);
        return window && driver::MoveMouseOver(window, control) ? 0 : 1;
    }
    if (command == "settext") {
        if (argc != 6) return Usage();
        HWND window = driver::WaitForWindow(title, marker, 0, kDefaultTimeoutMs);
        return window && driver::SetControlText(window, control, argv[5]) ? 0 : 1;
    }
    if (command == "timeclick") {
        long next = 0;
        if (argc < 6 || !ParseNumber(argv[5], next)) return Usage();
        if (argc > 6 && !ParseNumber(argv[6], timeout)) return Usage();
        HWND window = driver::WaitForWindow(title, marker, 0, kDefaultTimeoutMs);
        if (!window || !driver::Click(window, control, kDefaultTimeoutMs)) return 1;
        const DWORD start = GetTickCount();
        if (!driver::WaitForWindow(title, next, 0, static_cast<DWORD>(timeout))) return 1;
        std::printf("%lu\n", static_cast<unsigned long>(GetTickCount() - start));
        return 0;
    }
    if (command == "timeenabled") {
        long nextMarker = 0, nextControl = 0;
        if (argc < 8 || !ParseNumber(argv[6], nextMarker) || !ParseNumber(argv[7], nextControl)) return Usage();
        if (argc > 8 && !ParseNumber(argv[8], timeout)) return Usage();
        HWND window = driver::WaitForWindow(title, marker, 0, kDefaultTimeoutMs);
        if (!window || !driver::Click(window, control, kDefaultTimeoutMs)) return 1;
        const DWORD start = GetTickCount();
        if (!WaitEnabled(argv[5], nextMarker, nextControl, static_cast<DWORD>(timeout))) return 1;
        std::printf("%lu\n", static_cast<unsigned long>(GetTickCount() - start));
        return 0;
    }
    if (argc > 5 && !ParseNumber(argv[5], timeout)) return Usage();
    if (command == "waitenabled") return WaitEnabled(title, marker, control, static_cast<DWORD>(timeout)) ? 0 : 1;
    HWND window = driver::WaitForWindow(title, marker, 0, static_cast<DWORD>(timeout));
    if (!window) return 1;
    if (command == "click") return driver::Click(window, control, static_cast<DWORD>(timeout)) ? 0 : 1;
    if (command == "text") {
        std::printf("%s\n", driver::ControlText(window, control).c_str());
        return 0;
    }
    return Usage();
}
