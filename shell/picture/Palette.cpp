/*
 * Turns an entity's colour and lineweight into what the picture draws. Full colour uses its
 * components, and index colours go through a fixed table, a hue wheel and greys. ByLayer goes
 * through the entity's layer record and ByBlock draws as index 7. Lineweights become pixel widths
 * at 96 dots per inch.
 */
#include "shell/picture/Palette.h"

#include "host/database/LayerTable.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// The paper and what is drawn on it by default.
constexpr Rgb kInk{0, 0, 0};
// Pixels per millimetre on a 96 dots-per-inch screen.
constexpr double kPixelsPerMillimetre = 96.0 / 25.4;

// HSV to RGB, with the hue taken modulo 360 and split into six 60-degree sectors. For example, hue
// 0, saturation 1 and value 1 give c 1, x 0, m 0 and sector 0, which is red.
Rgb fromHsv(double hueDegrees, double saturation, double value)
{
    const double c = value * saturation;
    const double h = std::fmod(hueDegrees, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = value - c;
    const int sector = static_cast<int>(h);
    const double r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return {r[sector] + m, g[sector] + m, b[sector] + m};
}

const host::LayerTableRecord* layerOf(const host::Entity& entity, const host::Database& database)
{
    return dynamic_cast<const host::LayerTableRecord*>(database.peek(entity.layerId()));
}

} // namespace

Rgb indexColor(int index)
{
    // Entry 0 is never read, because the range test starts at 1; 7 is ink so that it shows on
    // white.
    static const Rgb named[] = {kInk,      {1, 0, 0}, {1, 1, 0}, {0, 1, 0},       {0, 1, 1},
                                {0, 0, 1}, {1, 0, 1}, kInk,      {0.5, 0.5, 0.5}, {0.75, 0.75, 0.75}};
    if (index >= 1 && index <= 9)
        return named[index];
    if (index >= 10 && index <= 249) {
        const double values[] = {1.0, 1.0, 0.8, 0.8, 0.6, 0.6, 0.5, 0.5, 0.3, 0.3};
        // The last digit picks the shade: even digits give full saturation and odd ones half, with
        // the value falling in pairs. For example, 21 gives hue (2-1)*15 = 15 degrees, saturation
        // 0.5 and value 1.0; 249 gives 345 degrees, 0.5 and 0.3.
        const int shade = index % 10;
        return fromHsv((index / 10 - 1) * 15.0, shade % 2 == 0 ? 1.0 : 0.5, values[shade]);
    }
    if (index >= 250 && index <= 255) {
        const double grey[] = {0.2, 0.31, 0.41, 0.51, 0.75, 1.0};
        const double g = grey[index - 250];
        return {g, g, g};
    }
    return kInk;
}

Rgb entityColor(const host::Entity& entity, const host::Database& database)
{
    const host::Color& color = entity.color();
    if (color.isTrueColor)
        return {color.red / 255.0, color.green / 255.0, color.blue / 255.0};
    if (color.index == host::kColorByLayer) {
        const host::LayerTableRecord* layer = layerOf(entity, database);
        // The layer's index is taken as a magnitude, so a negative index still gives its colour; a
        // missing layer draws as 7.
        return indexColor(layer != nullptr ? std::abs(layer->colorIndex()) : 7);
    }
    // ByBlock outside a block draws as ink; inside a block the renderer puts in the reference's
    // colour before calling here.
    return indexColor(color.index == host::kColorByBlock ? 7 : color.index);
}

double lineWidthPixels(const host::Entity& entity, const host::Database& database)
{
    int weight = entity.lineweight();
    if (weight == host::kLineweightByLayer) {
        const host::LayerTableRecord* layer = layerOf(entity, database);
        weight = layer != nullptr ? layer->lineweight() : host::kLineweightDefault;
    }
    // Zero and negative weights draw one pixel wide.
    if (weight <= 0)
        return 1.0;
    // Weights count hundredths of a millimetre: 50 gives 0.5 mm, about 1.89 pixels, and anything
    // under 27 is raised to one pixel.
    return std::max(1.0, weight / 100.0 * kPixelsPerMillimetre);
}

} // namespace shell
