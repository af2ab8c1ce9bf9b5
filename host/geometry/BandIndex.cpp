#include "host/geometry/BandIndex.h"

#include "host/geometry/RayCrossing.h"
#include "host/geometry/SegmentIndex.h"

#include <algorithm>

namespace host {

BandIndex::BandIndex(const Composite2d& composite, const Vector2d& direction)
    : direction_(direction.lengthSquared() > 0.0 ? direction.normal() : Vector2d(1.0, 0.0))
{
    const std::vector<Curve2d>& segments = composite.segments();
    std::vector<std::pair<Extents2d, int>> boxes;
    boxes.reserve(segments.size());
    const Extents2d all = visitSegmentBoxes(
        segments, direction_, [&](const Extents2d& box, int i) { boxes.emplace_back(box, i); }, unbounded_);
    const double pad = indexPadding(all);
    for (auto& entry : boxes)
        entry.first = entry.first.grown(pad);
    bounds_ = all.grown(pad);
    tree_ = BandTree(boxes);
    turned_.reserve(segments.size());
    for (int i = 0; i < composite.segmentCount(); ++i) {
        TurnedSegment s{turnedToAxis(composite.segmentStart(i), direction_),
                        turnedToAxis(composite.segmentEnd(i), direction_)};
        if (const std::optional<ConicPiece2d> conic =
                conicOf(turnedToAxis(segments[static_cast<size_t>(i)], direction_))) {
            s.conic = static_cast<int>(conics_.size());
            conics_.push_back(*conic);
        }
        turned_.push_back(s);
    }
}

int BandIndex::crossingCount(const Linear2d& ray) const
{
    if (bounds_.isEmpty())
        return 0;
    const AxisRay axis(turnedToAxis(ray.origin, direction_), dot(ray.direction, direction_) < 0.0 ? -1.0 : 1.0);
    const double from = axis.sense > 0.0 ? axis.base.x : bounds_.min.x;
    const double to = axis.sense > 0.0 ? bounds_.max.x : axis.base.x;
    int crossings = 0;
    tree_.query(from, to, axis.base.y, axis.base.y, [&](int i) {
        const TurnedSegment& s = turned_[static_cast<size_t>(i)];
        crossings += s.conic < 0 ? straightCrossings(axis, s.start, s.end)
                                 : conicCrossings(axis, conics_[static_cast<size_t>(s.conic)], s.start, s.end);
    });
    return crossings;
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
