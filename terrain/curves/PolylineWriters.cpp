#include "terrain/curves/PolylineWriters.h"

#include "host/geometry/WorkingRange.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"

#include <algorithm>

namespace terrain {

using detail::PolylineKind;
using detail::VertexEdit;

namespace {

// A change of every vertex of a lightweight or 2D polyline; other kinds are not written (0).
int writePlanar(const detail::Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    const PolylineKind kind = detail::polylineKind(drawing, id);
    if (kind != PolylineKind::Lightweight && kind != PolylineKind::TwoD)
        return 0;
    return detail::succeeded(detail::editVertices(drawing, id, change));
}

} // namespace

int setPolylineWidths(EntityId id, const DoubleArray& startWidths, const DoubleArray& endWidths)
{
    const detail::Drawing drawing;
    const bool needsBoth = detail::polylineKind(drawing, id) == PolylineKind::Lightweight;
    return writePlanar(drawing, id, [&](VertexEdit& v) {
        const bool hasStart = v.index < startWidths.count(), hasEnd = v.index < endWidths.count();
        if (needsBoth && !(hasStart && hasEnd))
            return;
        if (hasStart)
            v.startWidth = startWidths[v.index];
        if (hasEnd)
            v.endWidth = endWidths[v.index];
    });
}

int setWidthsFromList(EntityId id, const DoubleArray& widths)
{
    const detail::Drawing drawing;
    const int n = widths.count();
    return writePlanar(drawing, id, [&](VertexEdit& v) {
        if (n == 0)
            return;
        v.startWidth = widths[std::min(v.index, n - 1)];
        v.endWidth = v.index + 1 < n && v.index + 1 < v.count ? widths[v.index + 1] : 0.0;
    });
}

int setAllWidths(EntityId id, double width)
{
    const detail::Drawing drawing;
    // A width outside the working range cannot be drawn: refused, nothing changes.
    if (!host::inWorkingRange(width))
        return 0;
    return writePlanar(drawing, id, [&](VertexEdit& v) { v.startWidth = v.endWidth = width; });
}

int setConstantWidth(EntityId id, double width)
{
    const detail::Drawing drawing;
    if (!host::inWorkingRange(width))
        return 0;
    // A 2D polyline keeps default widths of its own besides its vertices' widths.
    if (detail::polylineKind(drawing, id) == PolylineKind::TwoD &&
        detail::setDefaultWidths(drawing, id, width) != host::ErrorStatus::eOk)
        return 0;
    return setAllWidths(id, width);
}

int setVertexBulge(EntityId id, int index, double bulge)
{
    const detail::Drawing drawing;
    // A bulge outside the working range would make the polyline unreadable: refused, nothing changes.
    if (!host::inWorkingRange(bulge))
        return 0;
    return writePlanar(drawing, id, [&](VertexEdit& v) {
        if (v.index == index)
            v.bulge = bulge;
    });
}

int setVertexPosition(EntityId id, int index, const Point3& position)
{
    const detail::Drawing drawing;
    // A position outside the working range would make the polyline unreadable: refused, nothing changes.
    if (!host::inWorkingRange(toHost(position)))
        return 0;
    // World coordinates, as the readers give them: what was read writes back to the same place.
    return detail::succeeded(detail::editVertices(drawing, id, [&](VertexEdit& v) {
        if (v.index == index)
            v.position = position;
    }));
}

} // namespace terrain
