/*
 * Holds the host's fixed table of predefined hatch patterns and looks them up by name. The table
 * is built once, on first use, as a function-local static. Each entry lists its line families,
 * made by family and turnedThrice from degrees and offsets given in the family's own frame.
 * predefinedPattern scans the table, comparing names regardless of case, and returns a pointer
 * into it; predefinedPatternNames copies the names out in table order. Because the table lives for
 * the whole program, the returned pointers never dangle.
 */
#include "host/entities/HatchPatterns.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace host {

namespace {

// A family given in its own frame: the line at `degrees` through the point (along, across) of that frame, the
// next line `dx` further along and `dy` further across.
PatternLine family(double degrees, double along, double across, double dx, double dy, std::vector<double> dashes = {})
{
    // The table gives angles in degrees, while PatternLine keeps radians.
    const double angle = degrees * kPi / 180.0;
    // The base point is (along, across) turned by the line's angle, so across is measured square
    // to the lines. For example, family(90, 0.79375, -5.55625, …) gets the base point (5.55625,
    // 0.79375). The offset {dx, dy} is stored as given, unturned.
    return {angle, Point2d() + Vector2d(along, across).rotatedBy(angle), {dx, dy}, std::move(dashes)};
}

// The same family turned about the pattern's origin: hexagons and triangles repeat one family three times.
std::vector<PatternLine> turnedThrice(double firstDegrees, double along, double across, double dx, double dy,
                                      const std::vector<double>& dashes)
{
    // Only the angle differs between the three copies, so their base points turn with them by 120°
    // steps about the origin. The hexagon edges meet for this reason, which they would not if only
    // the direction changed.
    return {family(firstDegrees, along, across, dx, dy, dashes),
            family(firstDegrees + 120.0, along, across, dx, dy, dashes),
            family(firstDegrees + 240.0, along, across, dx, dy, dashes)};
}

// Millimetres in an eighth of an inch: 25.4 / 8. Most of the table's spacings and dashes are
// multiples or fractions of it.
constexpr double kEighthInch = 3.175;
// Equilateral rows stand √3/2 of a side apart: for a side of 6.35, 3.175 * kRoot3 ≈ 5.499.
const double kRoot3 = std::sqrt(3.0);

using Table = std::vector<PredefinedPattern>;

const Table& table()
{
    // Initialised once, and thread-safely, on the first call. SOLID comes first with no families,
    // which is what makes a hatch a solid fill.
    static const Table patterns = {
        {kSolidPatternName, {}},
        {"LINE", {family(0, 0, 0, 0, kEighthInch)}},
        {"NET", {family(0, 0, 0, 0, kEighthInch), family(90, 0, 0, 0, kEighthInch)}},
        {"NET3",
         {family(0, 0, 0, 0, kEighthInch), family(60, 0, 0, 0, kEighthInch), family(120, 0, 0, 0, kEighthInch)}},
        {"DASH", {family(0, 0, 0, kEighthInch, kEighthInch, {kEighthInch, -kEighthInch})}},
        {"DOTS", {family(0, 0, 0, 0.79375, 1.5875, {0, -1.5875})}},
        {"SQUARE",
         {family(0, 0, 0, 0, kEighthInch, {kEighthInch, -kEighthInch}),
          family(90, 0, 0, 0, kEighthInch, {kEighthInch, -kEighthInch})}},
        {"BOX",
         {family(0, 0, 0, 0, 6.35), family(90, 0, 0, 0, 6.35),
          family(0, 0, 1.5875, 0, 6.35, {kEighthInch, -kEighthInch}),
          family(90, 0, -1.5875, 0, 6.35, {kEighthInch, -kEighthInch})}},
        // Courses 6.35 high; the joints of the next course sit half a brick along.
        {"BRICK", {family(0, 0, 0, 0, 6.35), family(90, 0, 0, 6.35, 6.35, {6.35, -6.35})}},
        {"CROSS",
         {family(0, 0, 0, 6.35, 6.35, {kEighthInch, -9.525}),
          family(90, -1.5875, -1.5875, 6.35, 6.35, {kEighthInch, -9.525})}},
        {"ANGLE", {family(0, 0, 0, 0, 6.985, {5.08, -1.905}), family(90, 0, 0, 0, 6.985, {5.08, -1.905})}},
        {"ANSI31", {family(45, 0, 0, 0, kEighthInch)}},
        {"ANSI32", {family(45, 0, 0, 0, 9.525), family(45, 0, kEighthInch, 0, 9.525)}},
        {"ANSI33", {family(45, 0, 0, 0, 6.35), family(45, 0, kEighthInch, kEighthInch, 6.35, {kEighthInch, -1.5875})}},
        {"ANSI34",
         {family(45, 0, 0, 0, 19.05), family(45, 0, 4.7625, 0, 19.05), family(45, 0, 9.525, 0, 19.05),
          family(45, 0, 14.2875, 0, 19.05)}},
        {"ANSI35", {family(45, 0, 0, 0, 6.35), family(45, 0, kEighthInch, 0, 6.35, {7.9375, -1.5875, 0, -1.5875})}},
        {"ANSI36", {family(45, 0, 0, 5.55625, kEighthInch, {7.9375, -1.5875, 0, -1.5875})}},
        {"ANSI37", {family(45, 0, 0, 0, kEighthInch), family(135, 0, 0, 0, kEighthInch)}},
        {"ANSI38", {family(45, 0, 0, 0, kEighthInch), family(135, 0, 0, 6.35, kEighthInch, {7.9375, -4.7625})}},
        {"STEEL", {family(45, 0, 0, 0, kEighthInch), family(45, 0, 1.5875, 0, kEighthInch)}},
        {"EARTH",
         {family(0, 0, 0, 6.35, 6.35, {6.35, -6.35}), family(0, 0, 2.38125, 6.35, 6.35, {6.35, -6.35}),
          family(0, 0, 4.7625, 6.35, 6.35, {6.35, -6.35}), family(90, 0.79375, -5.55625, 6.35, 6.35, {6.35, -6.35}),
          family(90, 0.79375, -3.175, 6.35, 6.35, {6.35, -6.35}),
          family(90, 0.79375, -0.79375, 6.35, 6.35, {6.35, -6.35})}},
        // Tufts of three strokes.
        {"GRASS",
         {family(90, 0, 0, 17.9605, 17.9605, {4.7625, -31.1585}), family(45, 0, 0, 0, 25.4, {4.7625, -20.6375}),
          family(135, 0, 0, 0, 25.4, {4.7625, -20.6375})}},
        {"ZIGZAG",
         {family(45, 0, 0, 0, 4.490128, {4.490128, -4.490128}), family(135, 0, 0, 0, 4.490128, {4.490128, -4.490128})}},
        // Flat-topped hexagons of side 6.35: each edge direction is one family of dashes a side long.
        {"HEX", turnedThrice(0, -3.175, 3.175 * kRoot3, 9.525, 3.175 * kRoot3, {6.35, -12.7})},
        // Pointy hexagons of side 3.175.
        {"HONEY", turnedThrice(90, -1.5875, 1.5875 * kRoot3, 4.7625, 1.5875 * kRoot3, {kEighthInch, -6.35})},
        // Equilateral triangles of side 6.35.
        {"TRIANG",
         {family(0, 0, 0, 3.175, 3.175 * kRoot3), family(60, 0, 0, 3.175, 3.175 * kRoot3),
          family(120, 0, 0, 3.175, 3.175 * kRoot3)}},
    };
    return patterns;
}

bool sameName(const std::string& a, const std::string& b)
{
    // Comparing sizes first keeps std::equal from reading past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps std::toupper defined for chars with the high bit
               // set.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

// A linear scan in which the first match wins. The pointer refers into the static table, and
// nullptr means the name is unknown.
const PredefinedPattern* predefinedPattern(const std::string& name)
{
    for (const PredefinedPattern& pattern : table())
        if (sameName(pattern.name, name))
            return &pattern;
    return nullptr;
}

std::vector<std::string> predefinedPatternNames()
{
    // The names come out as the table spells them, whatever case a caller used for lookup.
    std::vector<std::string> names;
    for (const PredefinedPattern& pattern : table())
        names.push_back(pattern.name);
    return names;
}

} // namespace host
