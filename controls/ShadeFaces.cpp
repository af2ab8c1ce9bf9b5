#include "controls/ShadeFaces.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kBitsPerPixel = 8;
constexpr int kLargestGranularity = 127;  // the pattern values are clamped to g .. 255 - g
// Half the palette shades from the shadow colour to the face colour, half from there to the light.
constexpr int kHalfPalette = 128;
// The widest rim of the rounded kind, in pixels.
constexpr int kWidestRim = 16;

bool IsDrawnKind(int kind) { return kind == kShadeFlatNoise || kind == kShadeDiagonal || kind == kShadeRoundedRims || kind > 8; }

std::uint8_t Mix(int a, int weightA, int b, int weightB) {
    return static_cast<std::uint8_t>((a * weightA + b * weightB) / kHalfPalette);
}

void SetShadePalette(ShadeBitmap& image, const ShadeColours& c) {
    for (int o = 0; o <= kHalfPalette; ++o)
        image.SetPaletteEntry(o, Mix(GetRValue(c.shadow), kHalfPalette - o, GetRValue(c.face), o),
                              Mix(GetGValue(c.shadow), kHalfPalette - o, GetGValue(c.face), o),
                              Mix(GetBValue(c.shadow), kHalfPalette - o, GetBValue(c.face), o));
    for (int i = 1; i <= kHalfPalette; ++i)
        image.SetPaletteEntry(kHalfPalette - 1 + i, Mix(GetRValue(c.light), i, GetRValue(c.face), kHalfPalette - i),
                              Mix(GetGValue(c.light), i, GetGValue(c.face), kHalfPalette - i),
                              Mix(GetBValue(c.light), i, GetBValue(c.face), kHalfPalette - i));
}

// One noise sample in -g .. +g.
int Noise(int g) {
    const int divisor = g == 0 ? RAND_MAX : RAND_MAX / (2 * g);
    return std::rand() / divisor - g;
}

int Cube(int v) { return v * v * v; }

void DrawFlatNoise(ShadeBitmap& face, int g) {
    for (int y = 0; y < face.Height(); ++y) {
        std::uint8_t* row = face.StoredRow(y);
        for (int x = 0; x < face.Width(); ++x) row[x] = static_cast<std::uint8_t>(kHalfPalette + Noise(g));
    }
}

void DrawDiagonal(ShadeBitmap& face, int g) {
    const int w = face.Width(), h = face.Height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = face.StoredRow(y);
        const int cy = 255 * y / h - 127;
        for (int x = 0; x < w; ++x) {
            const int cx = 255 * (w - x) / w - 127;
            const int value = (Cube(cy) / 16384 + Cube(cx) / 16384) * (kHalfPalette - g) / kHalfPalette + kHalfPalette;
            row[x] = static_cast<std::uint8_t>(std::clamp(value, g, 255 - g) + Noise(g));
        }
    }
}

void DrawRoundedRims(ShadeBitmap& face, int g) {
    const int w = face.Width(), h = face.Height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = face.StoredRow(y);
        const int cy = 255 * y / h - 127;
        const int value = Cube(cy) / 16384 * (64 - g) * 2 / kHalfPalette + kHalfPalette;
        for (int x = 0; x < w; ++x) row[x] = static_cast<std::uint8_t>(value + Noise(g));
    }
    // The rims need a button at least 6 pixels wide and 2 high: narrower or flatter ones get none
    // (the widths below would divide by zero).
    const int d = std::min(w / 6, kWidestRim);
    const int a = h * h / 4;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = face.StoredRow(y);
        const int t = y - h / 2;
        for (int x = 0; x < w; ++x) {
            if (d > 0 && a > 0) {
                const int u = x - w / 2;
                const int xs = d * t * t / a + w / 2 - d;
                if (u > xs) row[x] = static_cast<std::uint8_t>(g + (w - x) * kHalfPalette / d);
                if (u + xs < 0) row[x] = static_cast<std::uint8_t>(255 - g - x * kHalfPalette / d);
            }
            row[x] = static_cast<std::uint8_t>(row[x] + Noise(g));
        }
    }
}

void DrawDottedLine(ShadeBitmap& line) {
    const bool horizontal = line.Height() == 1;
    const int length = horizontal ? line.Width() : line.Height();
    for (int i = 0; i < length; ++i)
        line.SetPixelIndex(horizontal ? i : 0, horizontal ? 0 : i, static_cast<std::uint8_t>(i % 2));
}

}  // namespace

ShadeColours SystemShadeColours() {
    return {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)};
}

bool BuildShadeFaces(ShadeFaces& faces, int width, int height, int focusInset, const ShadeParameters& parameters,
                     const ShadeColours& colours) {
    const int g = parameters.granularity;
    if (width < 1 || height < 1 || focusInset < 0 || g < 0 || g > kLargestGranularity ||
        !IsDrawnKind(parameters.kind))
        return false;

    ShadeFaces built;
    if (!built.focusHorizontal.Create(std::max(1, width - 2 * focusInset - 1), 1, kBitsPerPixel) ||
        !built.focusVertical.Create(1, std::max(1, height - 2 * focusInset), kBitsPerPixel) ||
        !built.normal.Create(width, height, kBitsPerPixel))
        return false;
    for (ShadeBitmap* image : {&built.focusHorizontal, &built.focusVertical, &built.normal})
        SetShadePalette(*image, colours);
    built.normal.BlendPalette(parameters.colour, parameters.colouring);
    DrawDottedLine(built.focusHorizontal);
    DrawDottedLine(built.focusVertical);

    switch (parameters.kind) {
    case kShadeDiagonal:
        DrawDiagonal(built.normal, g);
        break;
    case kShadeRoundedRims:
        DrawRoundedRims(built.normal, g);
        break;
    default:
        DrawFlatNoise(built.normal, g);
        break;
    }

    built.disabled = built.normal;
    built.hot = built.normal;
    built.hot.BlendPalette(colours.light, parameters.highlight);
    built.down = built.hot;
    faces = std::move(built);
    return true;
}
