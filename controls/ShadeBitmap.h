#pragma once
// A device-independent bitmap as one block of memory: the 40-byte BITMAPINFOHEADER, the palette
// (2, 16 or 256 entries for 1, 4 or 8 bits per pixel, none for 24) and the pixel rows, bottom row first,
// each padded to a multiple of 4 bytes. A value: copies are deep, and each image has one owner.
#include "framework/Charset.h"

#include <windows.h>

#include <cstdint>
#include <vector>

class ShadeBitmap {
public:
    // Refused (false, and the bitmap left empty) for sizes that are not positive or would not fit in
    // memory. Bits per pixel round up: 1; 2 to 4 -> 4; 5 to 8 -> 8; above 8 -> 24. The palette and the
    // pixels start at zero. Whatever the bitmap held before is freed.
    bool Create(int width, int height, int bitsPerPixel);
    void Clear();
    bool HasImage() const { return !m_block.empty(); }

    int Width() const;
    int Height() const;
    int BitsPerPixel() const;
    int PaletteSize() const;
    // Bytes of one stored row, padding included.
    int Stride() const;

    const BITMAPINFOHEADER* Header() const;
    const RGBQUAD* Palette() const;
    const std::uint8_t* Pixels() const;
    // One stored row: row 0 is the bottom of the image. nullptr outside the image.
    std::uint8_t* StoredRow(int row);
    const std::uint8_t* StoredRow(int row) const;

    // Ignored outside the palette.
    void SetPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // The palette index of the pixel at x, y counted from the top left; ignored outside the image and
    // for 24 bits per pixel, which have no palette.
    void SetPixelIndex(int x, int y, std::uint8_t index);
    int PixelIndex(int x, int y) const;  // -1 when there is none
    // Every pixel byte, padding included.
    void FillPixels(std::uint8_t value);
    // Each palette entry moves percent (0 to 100, values beyond are capped) of the way to the colour.
    void BlendPalette(COLORREF colour, int percent);

    // Draws the image 1:1 with its top left corner at x, y (halftone stretch mode, restored after).
    bool Draw(HDC dc, int x, int y) const;

private:
    std::uint8_t* Bytes(int x, int y);
    std::vector<std::uint8_t> m_block;
};
