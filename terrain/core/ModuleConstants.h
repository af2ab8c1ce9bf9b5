#pragma once
// Every text, tolerance and default of the module that is ours to choose, each with its reason.

#include "terrain/core/Values.h"

#include <cstddef>

namespace terrain {

// Local arrays start empty and add at least this many elements per growth step: small lists stay small.
inline constexpr int kDefaultGrowStep = 8;
// A large array grows by at most this many bytes of elements at a time, so growth stays bounded.
inline constexpr std::size_t kGrowthCapBytes = 65536;

// roundTo adds one half before truncating: positive values round half up.
inline constexpr double kRoundingOffset = 0.5;
// indexOfValue: values this close are the same (far below any drawing unit, far above rounding noise).
inline constexpr double kValueTolerance = 1e-8;
// isLeftTurn: only a strictly positive turn counts, so collinear points are never a left turn.
inline constexpr double kOrientationThreshold = 0.0;
// The fixed upper bound of the one-argument-free randomBetween: a unit fraction that callers scale.
inline constexpr double kRandomUpperBound = 1.0;

// Inside tests cast rays along directions at irrational slopes (tan 22.5 deg and tan 67.5 deg mirrored),
// which polygon edges and vertices of surveyed or constructed drawings practically never line up with.
inline constexpr Vector2 kInsideTestDirection1{1.0, 0.41421356237309503};
inline constexpr Vector2 kInsideTestDirection2{-0.41421356237309503, -1.0};

// Selections, used by the selection services and the database utilities alike.
// The two-corner area mode takes what crosses the area too: a small square around a point then finds what passes
// through it, and a window drawn over part of a figure finds the figure.
inline constexpr const char* kAreaMode = "C";
// The first polygon mode takes what lies inside or crosses the polygon; when that finds nothing, the second runs
// along the same points as a fence, so that a polygon whose points lie on one line still finds what crosses it.
inline constexpr const char* kFirstPolygonMode = "CP";
inline constexpr const char* kSecondPolygonMode = "F";
// The third takes only what lies wholly inside.
inline constexpr const char* kThirdPolygonMode = "WP";
inline constexpr const char* kWholeDrawingMode = "X";
// What selectWithDefaultPrompt says before the user selects (the product speaks Chinese).
inline constexpr const char* kDefaultSelectPrompt = "\n选择对象: ";
// Half the side of the square selectAroundPoint searches, in drawing units: 0.5 m is 1 mm on paper at 1:500, the
// size of a pick box on a survey drawing.
inline constexpr double kPickHalfSize = 0.5;

} // namespace terrain
