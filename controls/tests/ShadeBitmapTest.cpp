#include "controls/ShadeBitmap.h"
#include "framework/Handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws the bitmap into a 32-bit top-down memory bitmap of the given size, filled with white first,
// and returns its pixels as 0x00RRGGBB.
std::vector<DWORD> DrawOnWhite(const ShadeBitmap& bitmap, int x, int y, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    UniqueGdiObject target(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    EXPECT_TRUE(dc.Valid() && target.Valid());
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height, 0);
    if (!bits) return pixels;
    const ScopedSelect select(dc.Get(), target.Get());
    PatBlt(dc.Get(), 0, 0, width, height, WHITENESS);
    EXPECT_TRUE(bitmap.Draw(dc.Get(), x, y));
    GdiFlush();
    pixels.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + pixels.size());
    return pixels;
}

DWORD Rgb(BYTE r, BYTE g, BYTE b) { return (DWORD(r) << 16) | (DWORD(g) << 8) | b; }

}  // namespace

TEST(ShadeBitmap, HeaderPaletteAndRowsFollowTheRequestedDepth) {
    struct Case {
        int requested, bits, paletteEntries, stride;  // stride for a width of 5 pixels
    };
    const Case cases[] = {{1, 1, 2, 4},   {2, 4, 16, 4},  {4, 4, 16, 4},  {5, 8, 256, 8},
                          {8, 8, 256, 8}, {9, 24, 0, 16}, {24, 24, 0, 16}, {32, 24, 0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        ShadeBitmap bitmap;
        ASSERT_TRUE(bitmap.Create(5, 3, c.requested));
        const BITMAPINFOHEADER& header = *bitmap.Header();
        EXPECT_EQ(header.biSize, 40u);
        EXPECT_EQ(header.biWidth, 5);
        EXPECT_EQ(header.biHeight, 3);  // positive: the bottom row is stored first
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, c.bits);
        EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_EQ(header.biSizeImage, static_cast<DWORD>(3 * c.stride));
        EXPECT_EQ(header.biClrUsed, static_cast<DWORD>(c.paletteEntries));
        EXPECT_EQ(bitmap.PaletteSize(), c.paletteEntries);
        EXPECT_EQ(bitmap.Stride(), c.stride);
        // One block: header, then palette, then the rows.
        const auto* start = reinterpret_cast<const std::uint8_t*>(bitmap.Header());
        EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(bitmap.Palette()), start + 40);
        EXPECT_EQ(bitmap.Pixels(), start + 40 + 4 * c.paletteEntries);
        EXPECT_EQ(bitmap.StoredRow(2), bitmap.Pixels() + 2 * c.stride);
        EXPECT_EQ(bitmap.StoredRow(3), nullptr);
    }
}

TEST(ShadeBitmap, PixelsAreAddressedFromTheTopAndPackedLeftFirst) {
    ShadeBitmap eight;
    ASSERT_TRUE(eight.Create(3, 2, 8));
    eight.SetPixelIndex(2, 0, 7);  // top row = the last stored row
    EXPECT_EQ(eight.StoredRow(1)[2], 7);
    EXPECT_EQ(eight.StoredRow(0)[2], 0);

    ShadeBitmap four;
    ASSERT_TRUE(four.Create(3, 1, 4));
    four.SetPixelIndex(0, 0, 0xA);
    four.SetPixelIndex(1, 0, 0x5);
    four.SetPixelIndex(2, 0, 0x1F);  // only the low nibble fits
    EXPECT_EQ(four.StoredRow(0)[0], 0xA5);
    EXPECT_EQ(four.StoredRow(0)[1], 0xF0);
    EXPECT_EQ(four.PixelIndex(1, 0), 5);

    ShadeBitmap one;
    ASSERT_TRUE(one.Create(10, 1, 1));
    one.SetPixelIndex(0, 0, 1);
    one.SetPixelIndex(9, 0, 1);
    EXPECT_EQ(one.StoredRow(0)[0], 0x80);
    EXPECT_EQ(one.StoredRow(0)[1], 0x40);

    // Outside the image nothing is written and nothing is read.
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        eight.SetPixelIndex(x, y, 9);
        EXPECT_EQ(eight.PixelIndex(x, y), -1);
    }
    ShadeBitmap colour;
    ASSERT_TRUE(colour.Create(2, 2, 24));
    colour.SetPixelIndex(0, 0, 9);
    EXPECT_EQ(colour.PixelIndex(0, 0), -1);
    EXPECT_EQ(colour.StoredRow(1)[0], 0);
}

TEST(ShadeBitmap, DrawingShowsEachPixelsPaletteColourAtItsPlace) {
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(bits);
        ShadeBitmap bitmap;
        ASSERT_TRUE(bitmap.Create(7, 3, bits));
        const int entries = bitmap.PaletteSize();
        for (int i = 0; i < entries; ++i)
            bitmap.SetPaletteEntry(i, static_cast<BYTE>(10 + i), static_cast<BYTE>(100 + i), static_cast<BYTE>(200 - i));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) bitmap.SetPixelIndex(x, y, static_cast<std::uint8_t>((x + 2 * y) % entries));

        const std::vector<DWORD> shown = DrawOnWhite(bitmap, 2, 1, 12, 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= 2 && x < 9 && y >= 1 && y < 4;
                const int index = inside ? (x - 2 + 2 * (y - 1)) % entries : 0;
                const DWORD expected =
                    inside ? Rgb(static_cast<BYTE>(10 + index), static_cast<BYTE>(100 + index),
                                 static_cast<BYTE>(200 - index))
                           : 0xFFFFFF;
                EXPECT_EQ(shown[y * 12 + x] & 0xFFFFFF, expected) << x << "," << y;
            }
        }
    }
}

TEST(ShadeBitmap, BlendingMovesEveryEntryByThePercentageTowardTheColour) {
    struct Case {
        int percent;
        BYTE red, green, blue;  // of entry (100, 50, 200) blended toward (200, 250, 0)
    };
    const Case cases[] = {{0, 100, 50, 200}, {10, 110, 70, 180}, {50, 150, 150, 100},
                          {100, 200, 250, 0}, {150, 200, 250, 0}, {-5, 100, 50, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        ShadeBitmap bitmap;
        ASSERT_TRUE(bitmap.Create(1, 1, 1));
        bitmap.SetPaletteEntry(1, 100, 50, 200);
        bitmap.BlendPalette(RGB(200, 250, 0), c.percent);
        const RGBQUAD entry = bitmap.Palette()[1];
        EXPECT_EQ(entry.rgbRed, c.red);
        EXPECT_EQ(entry.rgbGreen, c.green);
        EXPECT_EQ(entry.rgbBlue, c.blue);
    }
}

TEST(ShadeBitmap, CopiesAreDeepAndRecreatingReplacesTheImage) {
    ShadeBitmap original;
    ASSERT_TRUE(original.Create(4, 4, 8));
    original.FillPixels(9);
    original.SetPaletteEntry(9, 1, 2, 3);
    ShadeBitmap copy = original;
    copy.SetPixelIndex(0, 0, 1);
    copy.SetPaletteEntry(9, 7, 7, 7);
    EXPECT_EQ(original.PixelIndex(0, 0), 9);
    EXPECT_EQ(original.Palette()[9].rgbRed, 1);
    EXPECT_EQ(copy.PixelIndex(1, 0), 9);
    for (int row = 0; row < 4; ++row)
        for (int byte = 0; byte < original.Stride(); ++byte) EXPECT_EQ(original.StoredRow(row)[byte], 9);

    ASSERT_TRUE(copy.Create(2, 3, 4));
    EXPECT_EQ(copy.Width(), 2);
    EXPECT_EQ(copy.PaletteSize(), 16);
    EXPECT_EQ(copy.PixelIndex(0, 0), 0);

    // Sizes that are not positive or absurdly large leave no image rather than a broken one.
    for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {40000, 2}, {2, 40000}}) {
        EXPECT_FALSE(copy.Create(w, h, 8)) << w << "x" << h;
        EXPECT_FALSE(copy.HasImage());
        EXPECT_EQ(copy.Header(), nullptr);
        EXPECT_EQ(copy.Width(), 0);
        copy.SetPixelIndex(0, 0, 1);
        copy.FillPixels(1);
        copy.BlendPalette(RGB(1, 2, 3), 50);
        EXPECT_FALSE(copy.Draw(nullptr, 0, 0));
    }
}
