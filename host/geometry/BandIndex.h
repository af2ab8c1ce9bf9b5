#pragma once
// The segments of a composite seen in a frame turned so that one probe direction points along +x, for the straight
// probes that a service casts along that direction again and again (the rays of inside tests): there a probe is a
// thin band of y, answered by a band tree (BandTree.h) far faster than by an R-tree. Built once; queries do not
// change it.

#include "host/geometry/BandTree.h"
#include "host/geometry/Composite2d.h"
#include "host/geometry/Conic.h"
#include "host/geometry/FunctionRef.h"

#include <cmath>
#include <vector>

namespace host {

class BandIndex {
public:
    // A zero direction counts as +x.
    BandIndex(const Composite2d& composite, const Vector2d& direction);

    const Vector2d& direction() const { return direction_; }
    // True for a probe along the direction or against it (within the rounding of making a direction unit).
    bool isAlong(const Linear2d& probe) const
    {
        return !probe.isPoint() && std::fabs(cross(probe.direction, direction_)) <= kParallelSine;
    }
    // The union of the indexed (padded) boxes, in the turned frame.
    const Extents2d& bounds() const { return bounds_; }
    // Segments whose box a straight piece passes through (any piece; one along the direction is a thin band).
    void query(const Linear2d& piece, FunctionRef<void(int)> visit) const;
    // Segments not indexed because they are unbounded (rays, lines).
    const std::vector<int>& unbounded() const { return unbounded_; }
    // How often the bounded segments cross a ray along the direction or against it, ahead of its base (the count of
    // RayCrossing.h). Taken in the turned frame, where the ray is an axis and a side is a comparison; the turned
    // vertices are computed once, so the segments at a vertex agree on its side.
    int crossingCount(const Linear2d& ray) const;

private:
    // A segment in the turned frame: its ends, and its conic piece when it is an arc or elliptical arc.
    struct TurnedSegment {
        Point2d start, end;
        int conic = -1; // index into conics_
    };

    Vector2d direction_;
    std::vector<TurnedSegment> turned_;
    std::vector<ConicPiece2d> conics_;
    Extents2d bounds_;
    std::vector<int> unbounded_;
    BandTree tree_;
};

} // namespace host
