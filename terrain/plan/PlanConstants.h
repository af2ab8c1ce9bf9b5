#pragma once
// Directions, offsets and tolerances of the plan services that are ours to choose, each with its reason.

#include "terrain/core/Values.h"

#include <cstddef>

namespace terrain {

// outsidePointOnRay looks along +y from the interior point.
inline constexpr Vector2 kOutsideRayDirection{0.0, 1.0};
// ... and steps this far beyond a boundary crossing: clear of the boundary for drawing units of metres.
inline constexpr double kOutwardOffset = 0.5;
// isOnCurve: a point this close to the curve is on it (a tenth of a millimetre in metre drawings).
inline constexpr double kOnCurveTolerance = 1e-4;
// interiorPoint probes at most this many distinct chord midpoints (every chord of a figure of up to 90 vertices, and
// far more than any real parcel needs) before it turns to cross-sections: a figure whose chords keep missing its
// inside (one drawn below the precision of its coordinates, a long spiral) would cost n^3 rays.
inline constexpr std::size_t kChordProbes = 4096;
// ... and tries this many cross-sections, the widest gaps between the vertices' heights first.
inline constexpr std::size_t kCrossSections = 8;
// measureCurve: smaller steps are refused (they would flood the caller with points).
inline constexpr double kMinimumMeasureStep = 1e-6;
// ... a curve whose distance at its end point is below this (a closed curve) is measured by its end parameter.
inline constexpr double kMeasureLengthTolerance = 1e-9;

// Hatches ------------------------------------------------------------------------------------------------------

// createHatch and createHatchFromIds draw in colour 7 (white on a dark screen, black on paper).
inline constexpr short kDefaultHatchColor = 7;
// createSolidHatch fills with the host's solid fill pattern.
inline constexpr const char* kSolidFillPattern = "SOLID";
// hatchByCommand types the command-line hatch command (the leading "_" keeps it English in a localised host) and
// its option for selecting the boundary objects.
inline constexpr const char* kHatchCommand = "_-HATCH";
inline constexpr const char* kHatchCommandOption = "_S";
// hatchArea: loops covering less than this (a hundredth of a square millimetre in metre drawings) are taken for a
// hatch the host could not measure, and the area of its boundary objects is asked for instead.
inline constexpr double kMinimumHatchArea = 1e-8;
// createHatch and its variants print this when the host cannot evaluate the hatch ("the hatch boundary cannot be
// evaluated: it is not closed or it crosses itself").
inline constexpr const char* kHatchEvaluationMessage = "\n填充边界无法计算：边界不闭合或自相交。";
// hatchBoundaryToEntities gives the new entities their layer's linetype, as the module's new lines get.
inline constexpr const char* kHatchBoundaryLinetype = "ByLayer";
// Full colour values are 0x00RRGGBB; anything above is no colour.
inline constexpr unsigned kMaxColorValue = 0xFFFFFF;

} // namespace terrain
