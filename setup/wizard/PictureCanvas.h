#pragma once
// A slide-show picture laid out on a fixed canvas: white, with a thin light-grey frame, the picture
// scaled to fill the canvas's height or width, whichever it reaches first, and centred the other way.
#include "framework/Charset.h"
#include "framework/Handles.h"

#include <windows.h>

#include <string>

namespace setup {
inline constexpr int kCanvasWidth = 1024;
inline constexpr int kCanvasHeight = 768;
inline constexpr COLORREF kCanvasColour = RGB(255, 255, 255);
inline constexpr COLORREF kCanvasFrameColour = RGB(192, 192, 192);
}  // namespace setup

// Where a picture of the given size goes on the canvas. A picture taller than the canvas's 3:4 gets
// its full height, else its full width. Empty for a picture without an area.
RECT PicturePlacement(long width, long height);

// The picture file drawn on a new canvas compatible with the device context; an empty object when the
// file cannot be loaded (or its path does not fit the loader's 260 characters).
UniqueGdiObject LoadPictureCanvas(const std::string& path, HDC dc);
