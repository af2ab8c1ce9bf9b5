#pragma once
// Test helper: what a window shows on the screen, read back pixel by pixel.
#include "framework/Charset.h"

#include <windows.h>

#include <vector>

namespace testing_support {

class WindowPixels {
public:
    // Copies the window's client area as it is painted now (after pending paints are done).
    explicit WindowPixels(HWND window);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // RGB of a client pixel; 0xFFFFFFFF outside the area.
    COLORREF At(int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_pixels;  // top-down rows, 0x00RRGGBB
};

}  // namespace testing_support
