#pragma once
// Fixed texts of the uninstaller, in one place.
#include "framework/Charset.h"

#include <windows.h>

namespace uninstall {

// Asked before anything is touched; no owner window.
inline constexpr char kConfirmQuestion[] = "真要卸载 Orvex V8.5吗?";
inline constexpr char kConfirmCaption[] = "卸载软件";
// Shown after the file-error report when the log could not be read; captioned with the program's name.
inline constexpr char kFailedText[] = "Orvex V8.5 卸载未能完成!";
// Status line while files are deleted: the logged path.
inline constexpr char kDeleteStatusFormat[] = "%s ... ";
// The status line and the bar are repainted at most this often while files stream past.
inline constexpr UINT kProgressRepaintMs = 50;
inline constexpr UINT_PTR kProgressTimerId = 1;
// The buttons' shading: kind 7 (dark bottom, lit top, rounded rims) for finish, kind 6 (lit from the
// top left) for cancel; granularity, highlight percentage, colouring percentage and colour as everywhere.
inline constexpr int kFinishShade = 7;
inline constexpr int kCancelShade = 6;
inline constexpr int kShadeGranularity = 8;
inline constexpr int kShadeHighlight = 10;
inline constexpr int kShadeColouring = 0;
inline constexpr COLORREF kShadeColour = RGB(0, 0, 0);
// The dialog's title (also in the template).
inline constexpr char kDialogTitle[] = "Orvex V8.5 卸载";

}  // namespace uninstall
