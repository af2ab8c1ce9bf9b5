#include "terrain/curves/PlanSegment.h"

#include "host/geometry/Bulge.h"
#include "terrain/curves/PlanSegmentGeometry.h"

namespace terrain {

using detail::planPoint;

Point3 PlanSegment::startPoint() const { return planPoint(host::startPoint(detail::curveOf(*this))); }
Point3 PlanSegment::endPoint() const { return planPoint(host::endPoint(detail::curveOf(*this))); }

double segmentBulge(const PlanSegment& segment)
{
    const host::Curve2d curve = detail::curveOf(segment);
    const auto* arc = std::get_if<host::Arc2d>(&curve);
    return arc ? host::bulgeOfArc(*arc) : 0.0;
}

namespace detail {

host::Curve2d curveOf(const PlanSegment& s)
{
    if (!s.isArc)
        return host::Linear2d::segment({s.start.x, s.start.y}, {s.end.x, s.end.y});
    const double sense = s.clockwise ? -1.0 : 1.0;
    double sweep = host::travelledAngle(s.startAngle, sense, s.endAngle);
    if (sweep == 0.0)
        sweep = host::kTwoPi;
    return host::Arc2d{{s.centre.x, s.centre.y}, s.radius, s.startAngle, sense * sweep};
}

PlanSegment planSegmentOf(const host::Curve2d& curve)
{
    PlanSegment s;
    if (const auto* arc = std::get_if<host::Arc2d>(&curve)) {
        s.isArc = true;
        s.centre = planPoint(arc->centre);
        s.radius = arc->radius;
        s.startAngle = host::normalizeAngle(arc->startAngle);
        s.endAngle = host::normalizeAngle(arc->angleAt(arc->uEnd()));
        s.clockwise = arc->sense() < 0.0;
        return s;
    }
    s.start = planPoint(host::startPoint(curve));
    s.end = planPoint(host::endPoint(curve));
    return s;
}

std::optional<host::Curve2d> bulgeSegment(const Point3& a, const Point3& c, double b)
{
    const host::BulgeSegment s = host::segmentFromBulge({a.x, a.y}, {c.x, c.y}, b);
    if (s.kind == host::BulgeSegmentCase::Invalid)
        return std::nullopt;
    return s.curve;
}

std::optional<std::vector<host::Curve2d>> segmentsOf(const PointArray& v, const DoubleArray& b)
{
    std::vector<host::Curve2d> segments;
    for (int i = 0; i + 1 < v.count(); ++i) {
        const std::optional<host::Curve2d> s = bulgeSegment(v[i], v[i + 1], i < b.count() ? b[i] : 0.0);
        if (!s)
            return std::nullopt;
        segments.push_back(*s);
    }
    return segments;
}

} // namespace detail

} // namespace terrain
