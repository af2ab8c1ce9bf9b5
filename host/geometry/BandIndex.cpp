#include "host/geometry/BandIndex.h"

#include "host/geometry/SegmentIndex.h"

#include <algorithm>

namespace host {

BandIndex::BandIndex(const std::vector<Curve2d>& segments, const Vector2d& direction)
    : direction_(direction.lengthSquared() > 0.0 ? direction.normal() : Vector2d(1.0, 0.0))
{
    SegmentBoxes boxes = segmentBoxes(segments, direction_);
    bounds_ = boxes.bounds;
    unbounded_ = std::move(boxes.unbounded);
    tree_ = BandTree(boxes.boxes);
}

void BandIndex::query(const Linear2d& piece, FunctionRef<void(int)> visit) const
{
    if (bounds_.isEmpty())
        return;
    const Linear2d turned = std::get<Linear2d>(turnedToAxis(piece, direction_));
    const auto range = clippedRange(turned, bounds_);
    if (!range)
        return;
    // The band from the clipped ends: as high as a slight slant makes it.
    const Point2d a = turned.pointAt(range->first), b = turned.pointAt(range->second);
    tree_.query(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), visit);
}

} // namespace host
