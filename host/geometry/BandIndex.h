#pragma once
// The segments of a composite seen in a frame turned so that one probe direction points along +x, for the straight
// probes that a service casts along that direction again and again (the rays of inside tests): there a probe is a
// thin band of y, answered by a band tree (BandTree.h) far faster than by an R-tree. Built once; queries do not
// change it.

#include "host/geometry/BandTree.h"
#include "host/geometry/Curve2d.h"
#include "host/geometry/FunctionRef.h"

#include <vector>

namespace host {

class BandIndex {
public:
    // A zero direction counts as +x.
    BandIndex(const std::vector<Curve2d>& segments, const Vector2d& direction);

    const Vector2d& direction() const { return direction_; }
    // True for a probe along the direction or against it.
    bool isAlong(const Linear2d& probe) const
    {
        return probe.direction == direction_ || probe.direction == -direction_;
    }
    // The union of the indexed (padded) boxes, in the turned frame.
    const Extents2d& bounds() const { return bounds_; }
    // Segments whose box a straight piece passes through (any piece; one along the direction is a thin band).
    void query(const Linear2d& piece, FunctionRef<void(int)> visit) const;
    // Segments not indexed because they are unbounded (rays, lines).
    const std::vector<int>& unbounded() const { return unbounded_; }

private:
    Vector2d direction_;
    Extents2d bounds_;
    std::vector<int> unbounded_;
    BandTree tree_;
};

} // namespace host
