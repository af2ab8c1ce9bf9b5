#include "setup/wizard/PictureCanvas.h"

#include <olectl.h>

namespace {
// The loader takes paths of at most this many characters.
constexpr int kLongestPicturePath = MAX_PATH;
constexpr double kCanvasRatio = static_cast<double>(setup::kCanvasHeight) / setup::kCanvasWidth;
}  // namespace

RECT PicturePlacement(long width, long height) {
    if (width <= 0 || height <= 0) return RECT{0, 0, 0, 0};
    const double ratio = static_cast<double>(height) / width;
    if (ratio > kCanvasRatio) {
        const int scaledWidth = static_cast<int>(setup::kCanvasHeight / ratio);
        const int left = (setup::kCanvasWidth - scaledWidth) / 2;
        return RECT{left, 0, left + scaledWidth, setup::kCanvasHeight};
    }
    const int scaledHeight = static_cast<int>(setup::kCanvasWidth * ratio);
    const int top = (setup::kCanvasHeight - scaledHeight) / 2;
    return RECT{0, top, setup::kCanvasWidth, top + scaledHeight};
}

UniqueGdiObject LoadPictureCanvas(const std::string& path, HDC dc) {
    WCHAR widePath[kLongestPicturePath] = {};
    if (MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, kLongestPicturePath) == 0) return {};
    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicturePath(widePath, nullptr, 0, 0, IID_IPicture, reinterpret_cast<void**>(picture.Put()))))
        return {};
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    const RECT place = PicturePlacement(width, height);
    if (IsRectEmpty(&place)) return {};

    UniqueMemoryDc canvasDc(CreateCompatibleDC(dc));
    UniqueGdiObject canvas(CreateCompatibleBitmap(dc, setup::kCanvasWidth, setup::kCanvasHeight));
    if (!canvasDc.Valid() || !canvas.Valid()) return {};
    {
        const ScopedSelect select(canvasDc.Get(), canvas.Get());
        RECT whole{0, 0, setup::kCanvasWidth, setup::kCanvasHeight};
        const UniqueGdiObject white(CreateSolidBrush(setup::kCanvasColour));
        const UniqueGdiObject frame(CreateSolidBrush(setup::kCanvasFrameColour));
        FillRect(canvasDc.Get(), &whole, static_cast<HBRUSH>(white.Get()));
        FrameRect(canvasDc.Get(), &whole, static_cast<HBRUSH>(frame.Get()));
        // Scaled smoothly (the default mode drops or merges rows and columns), from the picture's own rows,
        // which run bottom-up in its units: start at its height, go up by it.
        const ScopedHalftone smooth(canvasDc.Get());
        picture->Render(canvasDc.Get(), place.left, place.top, place.right - place.left, place.bottom - place.top, 0,
                        height, width, -height, nullptr);
    }
    return canvas;
}
