#pragma once
// The main window's slide show: the medium's pictures, one after the other at a fixed interval, each
// laid out on the picture canvas and stretched over the window; a plain colour when there are none.
#include "framework/Charset.h"

#include <windows.h>

#include <string>
#include <vector>

namespace setup {
// The medium's picture folder and the pictures in it.
inline constexpr char kPictureFolder[] = "安装界面";
inline constexpr char kPicturePattern[] = "*.jpg";
// The timer that turns the pictures, and how often it fires.
inline constexpr UINT_PTR kSlideTimerId = 0x164;
inline constexpr UINT kSlideIntervalMs = 5000;
// The background while there is no picture.
inline constexpr COLORREF kBackgroundColour = RGB(0, 128, 128);
}  // namespace setup

class CSlideShow {
public:
    explicit CSlideShow(UINT intervalMs = setup::kSlideIntervalMs) : m_intervalMs(intervalMs) {}

    // The pictures of the medium's picture folder, full paths, in the file system's order; none when the
    // folder is missing.
    void LoadPictures(const std::string& sourceFolder);
    const std::vector<std::string>& Pictures() const { return m_pictures; }
    size_t Index() const { return m_index; }

    // The window's timer turns the pictures; the window hands its ticks to Advance.
    bool Start(HWND window) const;
    void Stop(HWND window) const;
    // The next picture: the window is erased and painted again.
    void Advance(HWND window);

    // Paints the area: the current picture stretched over it, or the plain colour without pictures.
    // After the last picture the show starts again at the first. A picture that cannot be loaded leaves
    // the area as it was.
    void EraseBackground(HDC dc, const RECT& area);

private:
    UINT m_intervalMs;
    std::vector<std::string> m_pictures;
    size_t m_index = 0;
};
