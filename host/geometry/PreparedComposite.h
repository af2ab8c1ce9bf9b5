#pragma once
// A composite prepared for repeated searches: the composite, the packed R-tree of its segments and, for each
// probe direction asked for, a band index turned to that direction. Made on purpose by whoever searches many
// times (intersections of long polylines, inside tests probing one outline again and again); immutable once made,
// so one prepared composite may be shared between threads.

#include "host/geometry/BandIndex.h"
#include "host/geometry/Composite2d.h"
#include "host/geometry/FunctionRef.h"
#include "host/geometry/InsideGrid.h"
#include "host/geometry/SegmentIndex.h"

#include <memory>
#include <vector>

namespace host {

class PreparedComposite {
public:
    explicit PreparedComposite(Composite2d composite);
    // The composite and R-tree of `base` (shared, not copied), with band indexes for these probe directions.
    PreparedComposite(const PreparedComposite& base, const std::vector<Vector2d>& probeDirections);

    const Composite2d& composite() const { return *composite_; }
    const SegmentIndex& index() const { return *index_; }
    // The directions that have band indexes.
    std::vector<Vector2d> probeDirections() const;
    // True when exactly these directions (none of them zero) have band indexes, in this order.
    bool isPreparedFor(const std::vector<Vector2d>& probeDirections) const;

    // The bounded segments whose boxes a piece comes near: a straight probe along one of the probe directions is
    // searched in that direction's band index, everything else in the R-tree.
    void candidates(const Curve2d& piece, FunctionRef<void(int)> visit) const;
    // The band index for probes along this one's direction (or against it), if there is one.
    const BandIndex* bandIndexAlong(const Linear2d& probe) const;
    // Whether some point of the composite lies within `distance` of p (a search of the boxes near p, not a scan).
    bool passesWithin(const Point2d& p, double distance) const;
    // Inside (true) or outside (false) for a box that lies wholly in cells of the inside grid away from the curve,
    // when the curve is closed and was prepared for exactly these directions (the grid's cells were judged by ray
    // parity along them); nothing otherwise.
    std::optional<bool> knownSide(const Extents2d& box, const std::vector<Vector2d>& directions) const;
    // Segments no index holds because they are unbounded.
    const std::vector<int>& unbounded() const { return index_->unbounded(); }

private:
    std::shared_ptr<const Composite2d> composite_;
    std::shared_ptr<const SegmentIndex> index_;
    std::vector<std::shared_ptr<const BandIndex>> bands_;
    std::vector<Vector2d> gridDirections_;
    std::shared_ptr<const InsideGrid> grid_;
};

} // namespace host
