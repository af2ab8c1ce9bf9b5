#pragma once
// Private messages from the uninstall worker to its dialog. Each handler returns 1.
#include <windows.h>

// Sent after each "File Copy: " entry: lParam = the logged path (const char*, valid during the call).
inline constexpr UINT UWM_UNINSTALL_PROGRESS = WM_USER + 12;
// Sent when the file pass is over.
inline constexpr UINT UWM_UNINSTALL_FILES_DONE = WM_USER + 13;
// Sent when every pass is over and the self-removal is scheduled.
inline constexpr UINT UWM_UNINSTALL_DONE = WM_USER + 14;
// Posted when the log cannot be read.
inline constexpr UINT UWM_UNINSTALL_FAILED = WM_USER + 16;
