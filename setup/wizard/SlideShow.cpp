#include "setup/wizard/SlideShow.h"

#include "framework/Handles.h"
#include "setup/steps/FileListing.h"
#include "setup/wizard/PictureCanvas.h"

void CSlideShow::LoadPictures(const std::string& sourceFolder) {
    const std::string folder = sourceFolder + "\\" + setup::kPictureFolder + "\\";
    std::vector<std::string> names;
    ListFiles(folder, setup::kPicturePattern, names);
    m_pictures.clear();
    for (const std::string& name : names) m_pictures.push_back(folder + name);
    m_index = 0;
}

bool CSlideShow::Start(HWND window) const { return SetTimer(window, setup::kSlideTimerId, m_intervalMs, nullptr) != 0; }

void CSlideShow::Stop(HWND window) const { KillTimer(window, setup::kSlideTimerId); }

void CSlideShow::Advance(HWND window) {
    ++m_index;
    InvalidateRect(window, nullptr, TRUE);
}

void CSlideShow::EraseBackground(HDC dc, const RECT& area) {
    if (m_pictures.empty()) {
        const UniqueGdiObject brush(CreateSolidBrush(setup::kBackgroundColour));
        FillRect(dc, &area, static_cast<HBRUSH>(brush.Get()));
        return;
    }
    if (m_index >= m_pictures.size()) m_index = 0;
    // Loaded again on every erase: nothing is kept between paints.
    const UniqueGdiObject canvas = LoadPictureCanvas(m_pictures[m_index], dc);
    if (!canvas.Valid()) return;
    UniqueMemoryDc canvasDc(CreateCompatibleDC(dc));
    if (!canvasDc.Valid()) return;
    const ScopedSelect select(canvasDc.Get(), canvas.Get());
    const ScopedHalftone halftone(dc);
    StretchBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvasDc.Get(), 0, 0,
               setup::kCanvasWidth, setup::kCanvasHeight, SRCCOPY);
}
