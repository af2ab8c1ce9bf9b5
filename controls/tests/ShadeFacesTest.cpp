#include "controls/ShadeFaces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

const ShadeColours kColours{RGB(128, 128, 128), RGB(212, 208, 200), RGB(255, 255, 255)};
constexpr int kInset = 4;
constexpr unsigned kSeed = 20240613;

// The face's pixel bytes by stored row (bottom row first), worked out from the shading rules on their
// own, with the same seeded random sequence.
std::vector<int> ExpectedFace(int kind, int w, int h, int g) {
    std::srand(kSeed);
    const int j = g == 0 ? 32767 : 32767 / (2 * g);
    auto n = [&] { return std::rand() / j - g; };
    std::vector<int> px(static_cast<size_t>(w) * h);
    auto at = [&](int x, int y) -> int& { return px[static_cast<size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int cy = 255 * y / h - 127, cx = 255 * (w - x) / w - 127;
            if (kind == 6) {
                int value = ((cy * cy * cy / 16384 + cx * cx * cx / 16384) * (128 - g)) / 128 + 128;
                value = value < g ? g : value > 255 - g ? 255 - g : value;
                at(x, y) = (value + n()) & 0xFF;
            } else if (kind == 7) {
                at(x, y) = (((cy * cy * cy / 16384) * (64 - g) * 2) / 128 + 128 + n()) & 0xFF;
            } else {
                at(x, y) = (128 + n()) & 0xFF;
            }
        }
    }
    if (kind == 7) {
        const int d = w / 6 < 16 ? w / 6 : 16, a = h * h / 4;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (d > 0 && a > 0) {  // no rims on buttons too narrow or too flat for them
                    const int t = y - h / 2, u = x - w / 2;
                    const int xs = (d * t * t) / a + w / 2 - d;
                    if (u > xs) at(x, y) = (g + ((w - x) * 128) / d) & 0xFF;
                    if (u + xs < 0) at(x, y) = ((255 - g) - (x * 128) / d) & 0xFF;
                }
                at(x, y) = (at(x, y) + n()) & 0xFF;
            }
        }
    }
    return px;
}

std::vector<int> StoredPixels(const ShadeBitmap& image) {
    std::vector<int> px;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) px.push_back(image.StoredRow(y)[x]);
    return px;
}

ShadeFaces Build(int kind, int w, int h, int g = 8, int highlight = 10, int colouring = 0, COLORREF colour = 0) {
    ShadeFaces faces;
    std::srand(kSeed);
    EXPECT_TRUE(BuildShadeFaces(faces, w, h, kInset, {kind, g, highlight, colouring, colour}, kColours));
    return faces;
}

// Palette entry i before any blending.
RGBQUAD ShadeEntry(int i) {
    auto mix = [i](int shadow, int face, int light) {
        if (i <= 127) return (shadow * (128 - i) + face * i) / 128;
        return (light * (i - 127) + face * (128 - (i - 127))) / 128;
    };
    return RGBQUAD{static_cast<BYTE>(mix(128, 200, 255)), static_cast<BYTE>(mix(128, 208, 255)),
                   static_cast<BYTE>(mix(128, 212, 255)), 0};
}

bool SameColour(const RGBQUAD& a, const RGBQUAD& b) {
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

}  // namespace

TEST(ShadeFaces, FacesFollowTheShadingRulesPixelByPixel) {
    struct Case {
        int kind, w, h, g;
    };
    const Case cases[] = {
        {6, 75, 23, 8}, {7, 75, 23, 8}, {6, 101, 37, 8}, {7, 101, 37, 8}, {7, 200, 30, 8},  // 16-pixel rims
        {7, 6, 2, 8},   {7, 5, 23, 8},  {7, 40, 1, 8},   {6, 1, 1, 8},    {0, 20, 7, 8},
        {9, 20, 7, 3},  {7, 75, 23, 0}, {6, 75, 23, 127}, {7, 64, 21, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.w << "x" << c.h << ", g " << c.g);
        const ShadeFaces faces = Build(c.kind, c.w, c.h, c.g);
        ASSERT_EQ(faces.normal.Width(), c.w);
        ASSERT_EQ(faces.normal.Height(), c.h);
        EXPECT_EQ(faces.normal.BitsPerPixel(), 8);
        EXPECT_EQ(StoredPixels(faces.normal), ExpectedFace(c.kind, c.w, c.h, c.g));
        // The other faces are the same picture over their own palettes.
        for (const ShadeBitmap* other : {&faces.disabled, &faces.hot, &faces.down})
            EXPECT_EQ(StoredPixels(*other), StoredPixels(faces.normal));
    }
}

TEST(ShadeFaces, PalettesRunFromShadowThroughFaceToLightAndFacesAreTintedByTheirPercentages) {
    const ShadeFaces plain = Build(7, 30, 10);
    ASSERT_EQ(plain.normal.PaletteSize(), 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameColour(plain.normal.Palette()[i], ShadeEntry(i)));
        EXPECT_TRUE(SameColour(plain.disabled.Palette()[i], ShadeEntry(i)));
        EXPECT_TRUE(SameColour(plain.focusHorizontal.Palette()[i], ShadeEntry(i)));
        EXPECT_TRUE(SameColour(plain.focusVertical.Palette()[i], ShadeEntry(i)));
        // Hot and pressed: 10 % of the way to the highlight colour.
        const RGBQUAD e = ShadeEntry(i);
        const RGBQUAD hot{static_cast<BYTE>((10 * 255 + e.rgbBlue * 90) / 100),
                          static_cast<BYTE>((10 * 255 + e.rgbGreen * 90) / 100),
                          static_cast<BYTE>((10 * 255 + e.rgbRed * 90) / 100), 0};
        EXPECT_TRUE(SameColour(plain.hot.Palette()[i], hot));
        EXPECT_TRUE(SameColour(plain.down.Palette()[i], hot));
    }
    EXPECT_TRUE(SameColour(plain.normal.Palette()[0], RGBQUAD{128, 128, 128, 0}));
    EXPECT_TRUE(SameColour(plain.normal.Palette()[127], RGBQUAD{199, 207, 211, 0}));
    EXPECT_TRUE(SameColour(plain.normal.Palette()[255], RGBQUAD{255, 255, 255, 0}));

    // Colouring tints the normal face only (and the faces copied from it); beyond 100 it is capped.
    const ShadeFaces red = Build(6, 30, 10, 8, 10, 50, RGB(255, 0, 0));
    const ShadeFaces solid = Build(6, 30, 10, 8, 10, 250, RGB(255, 0, 0));
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD e = ShadeEntry(i);
        EXPECT_TRUE(SameColour(red.normal.Palette()[i],
                               RGBQUAD{static_cast<BYTE>(e.rgbBlue / 2), static_cast<BYTE>(e.rgbGreen / 2),
                                       static_cast<BYTE>((255 * 50 + e.rgbRed * 50) / 100), 0}));
        EXPECT_TRUE(SameColour(red.disabled.Palette()[i], red.normal.Palette()[i]));
        EXPECT_TRUE(SameColour(red.focusHorizontal.Palette()[i], e));
        EXPECT_TRUE(SameColour(solid.normal.Palette()[i], RGBQUAD{0, 0, 255, 0}));
    }
}

TEST(ShadeFaces, FocusLinesAreDottedAndSitInsideTheInset) {
    struct Case {
        int w, h, lineWidth, lineHeight;
    };
    const Case cases[] = {{75, 23, 66, 15}, {10, 9, 1, 1}, {12, 12, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const ShadeFaces faces = Build(6, c.w, c.h);
        ASSERT_EQ(faces.focusHorizontal.Width(), c.lineWidth);
        ASSERT_EQ(faces.focusHorizontal.Height(), 1);
        ASSERT_EQ(faces.focusVertical.Width(), 1);
        ASSERT_EQ(faces.focusVertical.Height(), c.lineHeight);
        for (int i = 0; i < c.lineWidth; ++i) EXPECT_EQ(faces.focusHorizontal.PixelIndex(i, 0), i % 2);
        for (int i = 0; i < c.lineHeight; ++i) EXPECT_EQ(faces.focusVertical.PixelIndex(0, i), i % 2);
    }
}

TEST(ShadeFaces, RoundedKindIsLitAtTheTopAndDiagonalKindFromTheTopLeft) {
    const ShadeFaces rims = Build(7, 75, 23);
    const ShadeBitmap& r = rims.normal;
    EXPECT_GT(r.PixelIndex(37, 0), 200);   // lit top
    EXPECT_LT(r.PixelIndex(37, 22), 60);   // dark bottom
    EXPECT_GT(r.PixelIndex(0, 11), 230);   // bright left rim in the middle row
    EXPECT_LT(r.PixelIndex(74, 11), 40);   // dark right rim

    const ShadeFaces diagonal = Build(6, 75, 23);
    EXPECT_GT(diagonal.normal.PixelIndex(0, 0), 200);
    EXPECT_LT(diagonal.normal.PixelIndex(74, 22), 60);
}

TEST(ShadeFaces, RefusedParametersLeaveTheEarlierFacesAsTheyWere) {
    struct Case {
        const char* what;
        int kind, w, h, inset, g;
    };
    const Case cases[] = {
        {"kind 1", 1, 30, 10, 4, 8},        {"kind 5", 5, 30, 10, 4, 8},       {"kind 8", 8, 30, 10, 4, 8},
        {"negative kind", -1, 30, 10, 4, 8}, {"no width", 6, 0, 10, 4, 8},     {"no height", 6, 30, 0, 4, 8},
        {"negative inset", 6, 30, 10, -1, 8}, {"negative grain", 6, 30, 10, 4, -1}, {"coarse grain", 6, 30, 10, 4, 128},
    };
    ShadeFaces faces = Build(7, 40, 12);
    const std::vector<int> before = StoredPixels(faces.normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(BuildShadeFaces(faces, c.w, c.h, c.inset, {c.kind, c.g, 10, 0, 0}, kColours));
        EXPECT_EQ(faces.normal.Width(), 40);
        EXPECT_EQ(StoredPixels(faces.normal), before);
        EXPECT_TRUE(faces.hot.HasImage() && faces.focusVertical.HasImage());
    }
    // An accepted second build replaces everything.
    ASSERT_TRUE(BuildShadeFaces(faces, 20, 8, kInset, {6, 8, 10, 0, 0}, kColours));
    EXPECT_EQ(faces.normal.Width(), 20);
    EXPECT_EQ(faces.down.Height(), 8);
    EXPECT_EQ(faces.focusHorizontal.Width(), 11);
}
