#pragma once
// Texts and defaults of the polyline services that are ours to choose, each with its reason.

namespace terrain {

// New polylines take their linetype from their layer, as drawing by hand does by default.
inline constexpr const char* kDefaultPolylineLinetype = "ByLayer";
// Point markers are green (colour index 3), so they stand out from black and white linework.
inline constexpr short kPointMarkerColor = 3;

// divideAlong makes at most this many points at once: more is a unit mistake, and ten million points already
// take a quarter of a gigabyte.
inline constexpr double kMaximumDividePoints = 1e7;
// pointOnSegment: a point this close to the segment lies on it (a micrometre in metre drawings, far above the
// rounding of survey coordinates).
inline constexpr double kOnSegmentTolerance = 1e-6;

// The status bar's label while lines and arcs are cut to a boundary or pieces are copied from inside it.
inline constexpr const char* kTrimProgressLabel = "边界裁剪";
// References nested deeper than this inside a cut reference are kept or dropped whole by their extents: the host
// allows no cycles, and drawings nest blocks a few levels; the limit keeps a pathological drawing off the stack.
inline constexpr int kMaximumBlockNesting = 64;

} // namespace terrain
