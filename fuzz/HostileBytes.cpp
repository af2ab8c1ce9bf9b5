#include "fuzz/HostileBytes.h"

#include "host/geometry/WorkingRange.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace fuzz {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What geometry dreads, with the ordinary values it works with between them.
constexpr double kPalette[kPaletteSize] = {
    0.0,          1.0,       -1.0,         0.5,   2.0,    4.0,   3.5e6,   5e5,      1e-10,
    -1e-10,       1e-300,    4.9e-324,     1e-6,  1e10,   -1e10, 1e45,    1e49,     host::kWorkingRange,
    1.0000001e50, 1e51,      1e154,        2e154, 1e200,  1e308, DBL_MAX, HUGE_VAL, -HUGE_VAL,
    kNaN,         host::kPi, host::kTwoPi, 0.75,  -3.5e6,
};
static_assert(sizeof(kPalette) / sizeof(kPalette[0]) == kPaletteSize, "the palette fills its selectors");

} // namespace

double HostileBytes::number()
{
    const int selector = byte();
    if (selector < kPaletteSize)
        return kPalette[selector];
    if (selector < kPaletteSize + kGridSize)
        return (selector - kPaletteSize - kGridSize / 2) * 0.5;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | byte();
    double raw = 0.0;
    std::memcpy(&raw, &bits, sizeof raw);
    return raw;
}

host::Point2d HostileBytes::point2()
{
    const double x = number();
    return {x, number()};
}

host::Point3d HostileBytes::point3()
{
    const double x = number();
    const double y = number();
    return {x, y, number()};
}

host::Matrix3d HostileBytes::matrix()
{
    switch (below(5)) {
    case 0:
        return host::Matrix3d::translation(vector3());
    case 1: {
        const double angle = number();
        return host::Matrix3d::rotation(angle, vector3(), point3());
    }
    case 2: {
        const double factor = number();
        return host::Matrix3d::scaling(factor, point3());
    }
    case 3: {
        const host::Point3d origin = point3();
        return host::Matrix3d::mirroring(origin, vector3());
    }
    default: {
        host::Matrix3d m;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                m(row, column) = number();
        return m;
    }
    }
}

} // namespace fuzz
