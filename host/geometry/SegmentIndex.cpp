#include "host/geometry/SegmentIndex.h"

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/arithmetic/arithmetic.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>

namespace host {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using Segment = bg::model::segment<BoxPoint>;
using Entry = std::pair<Box, int>;
// Node capacity of the packed tree: 8 measured fastest here for both box and ray searches.
constexpr std::size_t kNodeCapacity = 8;
// A piece this close to an axis (as sine), or this short against the indexed bounds, is searched as the box of its
// two ends: box tests are several times cheaper than Boost's segment-box test, and the few extra candidates of a
// short slanted piece cost less than that (most pieces of one polyline against another are short). Longer slanted
// pieces (rays, lines) are searched as segments, which prune far better there.
constexpr double kAlignedSine = 1e-3;
constexpr double kShortPiece = 1.0 / 64.0;
// Up to this many boxes are kept as a plain list and scanned: building a tree costs more than the scans of a short
// polyline's few searches, and a scan of a few dozen boxes is as quick as a descent.
constexpr std::size_t kPlainListSize = 32;

Box toBox(const Extents2d& e) { return Box(BoxPoint(e.min.x, e.min.y), BoxPoint(e.max.x, e.max.y)); }

// Calls visit with each found segment's index (the direct query, without type-erased iterators).
auto visitor(FunctionRef<void(int)> visit)
{
    return boost::make_function_output_iterator([visit](const Entry& e) { visit(e.second); });
}
} // namespace

Extents2d visitSegmentBoxes(const std::vector<Curve2d>& segments, const Vector2d& axis,
                            FunctionRef<void(const Extents2d&, int)> box, std::vector<int>& unbounded)
{
    const bool worldFrame = axis.x == 1.0 && axis.y == 0.0;
    Extents2d all;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto* l = std::get_if<Linear2d>(&segments[i]);
        if (l && !l->isBounded()) {
            unbounded.push_back(static_cast<int>(i));
            continue;
        }
        const Extents2d e = extents(worldFrame ? segments[i] : turnedToAxis(segments[i], axis));
        if (!isFinite(e.min) || !isFinite(e.max)) {
            unbounded.push_back(static_cast<int>(i));
            continue;
        }
        all.add(e);
        box(e, static_cast<int>(i));
    }
    return all;
}

double indexPadding(const Extents2d& bounds) { return kIndexBoxPadding * (1.0 + bounds.magnitude()); }

// A packed tree, or for a few boxes a plain list.
struct SegmentIndex::Tree {
    bgi::rtree<Entry, bgi::quadratic<kNodeCapacity>> rtree;
    std::vector<Entry> list;

    template <class Geometry>
    void query(const Geometry& g, FunctionRef<void(int)> visit) const
    {
        if (list.empty()) {
            rtree.query(bgi::intersects(g), visitor(visit));
            return;
        }
        for (const Entry& e : list)
            if (bg::intersects(g, e.first))
                visit(e.second);
    }
};

SegmentIndex::SegmentIndex(const std::vector<Curve2d>& segments) : tree_(std::make_unique<Tree>())
{
    std::vector<Entry> entries;
    entries.reserve(segments.size());
    const Extents2d all = visitSegmentBoxes(
        segments, Vector2d(1.0, 0.0), [&](const Extents2d& box, int i) { entries.emplace_back(toBox(box), i); },
        unbounded_);
    const double pad = indexPadding(all);
    for (Entry& entry : entries) {
        bg::subtract_value(entry.first.min_corner(), pad);
        bg::add_value(entry.first.max_corner(), pad);
    }
    bounds_ = all.grown(pad);
    if (entries.size() <= kPlainListSize)
        tree_->list = std::move(entries);
    else // the range constructor packs the tree (sort-tile-recursive bulk loading)
        tree_->rtree = decltype(tree_->rtree)(entries.begin(), entries.end());
}

SegmentIndex::~SegmentIndex() = default;

void SegmentIndex::query(const Extents2d& box, FunctionRef<void(int)> visit) const
{
    if (box.isEmpty() || bounds_.isEmpty())
        return;
    tree_->query(toBox(box), visit);
}

void SegmentIndex::query(const Linear2d& piece, FunctionRef<void(int)> visit) const
{
    if (bounds_.isEmpty())
        return;
    if (piece.isPoint()) {
        Extents2d at;
        at.add(piece.origin);
        query(at, visit);
        return;
    }
    const auto range = clippedRange(piece, bounds_);
    if (!range)
        return;
    const Point2d a = piece.pointAt(range->first), b = piece.pointAt(range->second);
    const Vector2d d = piece.direction;
    const bool aligned =
        std::fabs(d.y) <= kAlignedSine * std::fabs(d.x) || std::fabs(d.x) <= kAlignedSine * std::fabs(d.y);
    const bool isShort = range->second - range->first <= kShortPiece * (bounds_.max - bounds_.min).length();
    if (aligned || isShort) {
        Extents2d box;
        box.add(a);
        box.add(b);
        query(box, visit);
        return;
    }
    tree_->query(Segment(BoxPoint(a.x, a.y), BoxPoint(b.x, b.y)), visit);
}

} // namespace host
