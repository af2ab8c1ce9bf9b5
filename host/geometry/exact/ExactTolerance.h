#pragma once
// The distances within which the exact-area kernel treats points as one, and the largest coordinate it
// takes. Named here once; every file of the kernel uses these.

namespace host::exact {

// Points closer than this are one point near the origin: far below any drawing unit, above rounding there.
inline constexpr double kEqualPoint = 1e-10;
// Coordinates carry rounding proportional to their size (one unit in the last place is 4.7e-10 at 3.5e6),
// so points are also one within this many units in the last place of the largest coordinate involved.
inline constexpr double kCoordinateUlps = 64.0;
// Largest coordinate, or arc extent, taken: survey coordinates in millimetres stay below it, and beyond it
// the point tolerance exceeds 1e-4 drawing units, so "the same point" would stop meaning anything.
inline constexpr double kMaxCoordinate = 1e10;

// The point tolerance for figures whose largest absolute coordinate is `magnitude`.
double pointTolerance(double magnitude);

} // namespace host::exact
