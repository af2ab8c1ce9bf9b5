#include "controls/ShadeBitmap.h"

#include <algorithm>
#include <cstring>

namespace {

// Large enough for any control on any screen, small enough that no size computation overflows.
constexpr int kLargestSide = 32767;

int EffectiveBits(int bitsPerPixel) {
    if (bitsPerPixel <= 1) return 1;
    if (bitsPerPixel <= 4) return 4;
    if (bitsPerPixel <= 8) return 8;
    return 24;
}

int PaletteEntries(int bits) { return bits <= 8 ? 1 << bits : 0; }

int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

}  // namespace

bool ShadeBitmap::Create(int width, int height, int bitsPerPixel) {
    Clear();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;
    const int bits = EffectiveBits(bitsPerPixel);
    const size_t palette = static_cast<size_t>(PaletteEntries(bits)) * sizeof(RGBQUAD);
    const size_t pixels = static_cast<size_t>(RowBytes(width, bits)) * static_cast<size_t>(height);
    m_block.assign(sizeof(BITMAPINFOHEADER) + palette + pixels, 0);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom-up rows
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(pixels);
    header.biClrUsed = static_cast<DWORD>(PaletteEntries(bits));
    std::memcpy(m_block.data(), &header, sizeof header);
    return true;
}

void ShadeBitmap::Clear() {
    m_block.clear();
    m_block.shrink_to_fit();
}

const BITMAPINFOHEADER* ShadeBitmap::Header() const {
    return HasImage() ? reinterpret_cast<const BITMAPINFOHEADER*>(m_block.data()) : nullptr;
}

int ShadeBitmap::Width() const { return HasImage() ? Header()->biWidth : 0; }
int ShadeBitmap::Height() const { return HasImage() ? Header()->biHeight : 0; }
int ShadeBitmap::BitsPerPixel() const { return HasImage() ? Header()->biBitCount : 0; }
int ShadeBitmap::PaletteSize() const { return HasImage() ? PaletteEntries(BitsPerPixel()) : 0; }
int ShadeBitmap::Stride() const { return HasImage() ? RowBytes(Width(), BitsPerPixel()) : 0; }

const RGBQUAD* ShadeBitmap::Palette() const {
    return HasImage() ? reinterpret_cast<const RGBQUAD*>(m_block.data() + sizeof(BITMAPINFOHEADER)) : nullptr;
}

const std::uint8_t* ShadeBitmap::Pixels() const {
    return HasImage() ? m_block.data() + sizeof(BITMAPINFOHEADER) + PaletteSize() * sizeof(RGBQUAD) : nullptr;
}

const std::uint8_t* ShadeBitmap::StoredRow(int row) const {
    if (!HasImage() || row < 0 || row >= Height()) return nullptr;
    return Pixels() + static_cast<size_t>(row) * Stride();
}

std::uint8_t* ShadeBitmap::StoredRow(int row) {
    return const_cast<std::uint8_t*>(static_cast<const ShadeBitmap*>(this)->StoredRow(row));
}

void ShadeBitmap::SetPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (index < 0 || index >= PaletteSize()) return;
    auto* entry = const_cast<RGBQUAD*>(Palette()) + index;
    *entry = RGBQUAD{blue, green, red, 0};
}

std::uint8_t* ShadeBitmap::Bytes(int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return nullptr;
    return StoredRow(Height() - 1 - y) + static_cast<size_t>(x) * BitsPerPixel() / 8;
}

void ShadeBitmap::SetPixelIndex(int x, int y, std::uint8_t index) {
    std::uint8_t* byte = Bytes(x, y);
    if (!byte) return;
    switch (BitsPerPixel()) {
    case 8:
        *byte = index;
        break;
    case 4: {
        const int shift = (x % 2 == 0) ? 4 : 0;  // the left pixel is the high nibble
        *byte = static_cast<std::uint8_t>((*byte & ~(0x0F << shift)) | ((index & 0x0F) << shift));
        break;
    }
    case 1: {
        const int bit = 7 - x % 8;  // the left pixel is the high bit
        *byte = static_cast<std::uint8_t>((*byte & ~(1 << bit)) | ((index & 1) << bit));
        break;
    }
    default:
        break;  // 24 bits per pixel hold colours, not indices
    }
}

int ShadeBitmap::PixelIndex(int x, int y) const {
    const std::uint8_t* byte = const_cast<ShadeBitmap*>(this)->Bytes(x, y);
    if (!byte) return -1;
    switch (BitsPerPixel()) {
    case 8:
        return *byte;
    case 4:
        return x % 2 == 0 ? *byte >> 4 : *byte & 0x0F;
    case 1:
        return (*byte >> (7 - x % 8)) & 1;
    default:
        return -1;
    }
}

void ShadeBitmap::FillPixels(std::uint8_t value) {
    if (!HasImage()) return;
    std::fill(m_block.begin() + (Pixels() - m_block.data()), m_block.end(), value);
}

void ShadeBitmap::BlendPalette(COLORREF colour, int percent) {
    const int p = std::clamp(percent, 0, 100);
    auto blend = [p](int toward, std::uint8_t channel) {
        return static_cast<std::uint8_t>((p * toward + channel * (100 - p)) / 100);
    };
    auto* entries = const_cast<RGBQUAD*>(Palette());
    for (int i = 0; i < PaletteSize(); ++i) {
        entries[i].rgbRed = blend(GetRValue(colour), entries[i].rgbRed);
        entries[i].rgbGreen = blend(GetGValue(colour), entries[i].rgbGreen);
        entries[i].rgbBlue = blend(GetBValue(colour), entries[i].rgbBlue);
    }
}

bool ShadeBitmap::Draw(HDC dc, int x, int y) const {
    if (!HasImage() || !dc) return false;
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    POINT previousOrigin{};
    SetBrushOrgEx(dc, 0, 0, &previousOrigin);  // halftone mode asks for a brush origin reset
    const int lines = StretchDIBits(dc, x, y, Width(), Height(), 0, 0, Width(), Height(), Pixels(),
                                    reinterpret_cast<const BITMAPINFO*>(m_block.data()), DIB_RGB_COLORS, SRCCOPY);
    SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    if (previousMode) SetStretchBltMode(dc, previousMode);
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}
