#pragma once
// Plan segments to and from the host's plan curves.

#include "host/geometry/Curve2d.h"
#include "terrain/core/Arrays.h"
#include "terrain/curves/PlanSegment.h"

#include <optional>
#include <vector>

namespace terrain::detail {

host::Curve2d curveOf(const PlanSegment& segment);
// A bounded straight piece or an arc (a full circle has equal start and end angles).
PlanSegment planSegmentOf(const host::Curve2d& curve);
// The segment from a to c with bulge b (straight when the bulge is below the straightness tolerance); nothing when a
// value is not finite.
std::optional<host::Curve2d> bulgeSegment(const Point3& a, const Point3& c, double b);
// The segments of vertex and bulge lists (a missing bulge counts as 0); nothing when a value is not finite.
std::optional<std::vector<host::Curve2d>> segmentsOf(const PointArray& vertices, const DoubleArray& bulges);

inline host::Point2d planOf(const Point3& p) { return {p.x, p.y}; }
inline Point3 planPoint(const host::Point2d& p) { return {p.x, p.y, 0.0}; }

} // namespace terrain::detail
