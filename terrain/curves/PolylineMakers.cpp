#include "terrain/curves/PolylineMakers.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/WorkingRange.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"
#include "terrain/curves/CurveConstants.h"

#include <algorithm>

namespace terrain {

namespace {

// Plan vertices, and a bulge for each (missing ones 0). A bulge that cannot be drawn (not finite, or so large that
// its arc would leave the host's working range) draws its segment straight; vertices the host refuses make the
// maker fail.
template <class Points>
detail::NewPolyline polylineOf(const Points& points, const DoubleArray& bulges, double width, bool closed)
{
    detail::NewPolyline polyline;
    const int n = points.count();
    for (int i = 0; i < n; ++i) {
        polyline.vertices.push_back({points[i].x, points[i].y});
        const double bulge = i < bulges.count() ? bulges[i] : 0.0;
        const host::Point2d from(points[i].x, points[i].y), to(points[(i + 1) % n].x, points[(i + 1) % n].y);
        const bool drawable = host::segmentFromBulge(from, to, bulge).kind != host::BulgeSegmentCase::Invalid ||
                              host::segmentFromBulge(from, to, 0.0).kind == host::BulgeSegmentCase::Invalid;
        polyline.bulges.push_back(drawable ? bulge : 0.0);
    }
    // A negative width draws as none; one outside the working range too, rather than losing the vertices.
    polyline.width = host::inWorkingRange(width) ? std::max(width, 0.0) : 0.0;
    polyline.closed = closed;
    return polyline;
}

EntityId idOrNull(const std::optional<EntityId>& id) { return id.value_or(EntityId()); }

int withId(const std::optional<EntityId>& made, EntityId& id)
{
    id = idOrNull(made);
    return detail::succeeded(made.has_value());
}

} // namespace

EntityId makePolyline(const PointArray& vertices, const DoubleArray& bulges)
{
    detail::NewPolyline polyline = polylineOf(vertices, bulges, 0.0, false);
    polyline.linetype = kDefaultPolylineLinetype;
    return idOrNull(detail::appendPolyline(detail::Drawing(), polyline));
}

EntityId makePolylineFromPlan(const Point2Array& vertices, const DoubleArray& bulges)
{
    detail::NewPolyline polyline = polylineOf(vertices, bulges, 0.0, false);
    polyline.linetype = kDefaultPolylineLinetype;
    return idOrNull(detail::appendPolyline(detail::Drawing(), polyline));
}

EntityId makeClosedPolyline(const PointArray& vertices, const DoubleArray& bulges)
{
    detail::NewPolyline polyline = polylineOf(vertices, bulges, 0.0, true);
    polyline.linetype = kDefaultPolylineLinetype;
    return idOrNull(detail::appendPolyline(detail::Drawing(), polyline));
}

int makeLayerPolyline(const Point2Array& vertices, const DoubleArray& bulges, double width, const std::string& layer,
                      bool closed, EntityId& id)
{
    detail::NewPolyline polyline = polylineOf(vertices, bulges, width, closed);
    polyline.layer = layer;
    polyline.linetype = kDefaultPolylineLinetype;
    return withId(detail::appendPolyline(detail::Drawing(), polyline), id);
}

int makeStyledPolyline(const Point2Array& vertices, const DoubleArray& bulges, int colorIndex, double width,
                       const std::string& linetype, const std::string& layer, EntityId& id)
{
    return makeStyledPolylineClosed(vertices, bulges, colorIndex, width, linetype, layer, false, id);
}

int makeStyledPolylineClosed(const Point2Array& vertices, const DoubleArray& bulges, int colorIndex, double width,
                             const std::string& linetype, const std::string& layer, bool closed, EntityId& id)
{
    detail::NewPolyline polyline = polylineOf(vertices, bulges, width, closed);
    polyline.colorIndex = static_cast<short>(colorIndex);
    polyline.linetype = linetype;
    polyline.layer = layer;
    return withId(detail::appendPolyline(detail::Drawing(), polyline), id);
}

int makeUniformPolyline(const Point2Array& vertices, double bulge, double width, const std::string& layer, bool closed,
                        EntityId& id)
{
    DoubleArray bulges;
    for (int i = 0; i < vertices.count(); ++i)
        bulges.append(bulge);
    detail::NewPolyline polyline = polylineOf(vertices, bulges, width, closed);
    polyline.layer = layer;
    return withId(detail::appendPolyline(detail::Drawing(), polyline), id);
}

EntityId makePointMarker(const Point3& position)
{
    return idOrNull(detail::appendPoint(detail::Drawing(), position, kPointMarkerColor));
}

} // namespace terrain
