#include "terrain/curves/PolylineMakers.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/Results.h"
#include "terrain/curves/CurveConstants.h"

#include <algorithm>
#include <cmath>

namespace terrain {

namespace {

// Plan vertices, and a bulge for each (missing ones 0); a bulge that is not finite cannot be drawn and a
// segment with one is drawn straight.
template <class Points>
detail::NewPolyline polylineOf(const Points& points, const DoubleArray& bulges, double width, bool closed)
{
    detail::NewPolyline polyline;
    for (int i = 0; i < points.count(); ++i) {
        polyline.vertices.push_back({points[i].x, points[i].y});
        const double bulge = i < bulges.count() ? bulges[i] : 0.0;
        polyline.bulges.push_back(std::isfinite(bulge) ? bulge : 0.0);
    }
    // A negative width draws as none; one that is not finite too, rather than losing the vertices.
    polyline.width = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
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
