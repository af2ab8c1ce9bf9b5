/*
 * Keeps an R-tree of plan boxes for model-space entities and hangs it on the database as an
 * observer. Observer callbacks only record ids in a dirty set or mark block references stale. Each
 * search first calls refresh, which builds the tree on first use or reindexes each dirty id. The
 * boxes_ map holds the exact box each id was inserted with, because removing an entry from the
 * R-tree needs the same box and id that went in.
 */
#include "host/application/selection/SpatialIndex.h"

#include "host/database/BlockTable.h"
#include "host/entities/BlockReference.h"

#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/envelope.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/algorithms/is_valid.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace host {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using Entry = std::pair<Box, ObjectId>;
using Polygon = bg::model::polygon<BoxPoint>;
using Fence = bg::model::linestring<BoxPoint>;
// Quadratic splits with nodes of 16: cheap single insertions and removals for a tree that follows the drawing, and
// packed by bulk loading at first, when the tree is built from the whole drawing.
using Parameters = bgi::quadratic<16>;

// Converts between the geometry library's box and the host's extents. Both corners are added, so a
// box read back equals the one stored.
Box toBox(const Extents2d& e) { return Box(BoxPoint(e.min.x, e.min.y), BoxPoint(e.max.x, e.max.y)); }
Extents2d toExtents(const Box& b)
{
    Extents2d e;
    e.add(Point2d(b.min_corner().get<0>(), b.min_corner().get<1>()));
    e.add(Point2d(b.max_corner().get<0>(), b.max_corner().get<1>()));
    return e;
}

// Wraps the callback as an output iterator, so query hits are handed over one by one without being
// collected. Each entry's box is converted back to extents for the callback.
auto visitor(FunctionRef<void(ObjectId, const Extents2d&)> visit)
{
    return boost::make_function_output_iterator([visit](const Entry& e) { visit(e.second, toExtents(e.first)); });
}
} // namespace

// Hides the Boost R-tree type from the header behind a pointer.
struct SpatialIndex::Tree {
    bgi::rtree<Entry, Parameters> rtree;
};

// An index already registered on this database is returned, so repeated calls share one tree.
// Otherwise a new one is handed to the database.
SpatialIndex& SpatialIndex::of(Database& database)
{
    if (SpatialIndex* index = database.observer<SpatialIndex>())
        return *index;
    auto made = std::make_unique<SpatialIndex>(database);
    // The reference is taken before the owning pointer is moved into the database.
    SpatialIndex& index = *made;
    database.addObserver(std::move(made));
    return index;
}

SpatialIndex::SpatialIndex(const Database& database) : database_(database), tree_(std::make_unique<Tree>()) {}
SpatialIndex::~SpatialIndex() = default;

void SpatialIndex::changed(const DbObject& object)
{
    if (!built_)
        return; // the first search builds from the drawing as it is then
    const ObjectId modelSpace = database_.modelSpaceId();
    // A direct model-space member is reindexed itself.
    if (object.ownerId() == modelSpace) {
        dirty_.insert(object.id());
        return;
    }
    // A polyline's vertex or a reference's attribute changes its owner's box.
    const DbObject* owner = database_.peek(object.ownerId());
    if (owner != nullptr && owner->ownerId() == modelSpace && dynamic_cast<const Entity*>(owner) != nullptr) {
        dirty_.insert(owner->id());
        return;
    }
    // A block definition or one of its members: what references show may change.
    const bool definition = dynamic_cast<const BlockTableRecord*>(&object) != nullptr && object.id() != modelSpace;
    // The model-space record is excluded from definition: its own direct members were handled
    // above.
    if (definition || dynamic_cast<const BlockTableRecord*>(owner) != nullptr)
        referencesStale_ = true;
}

// Erased entities and entities owned elsewhere, such as block members, yield false, so reindex
// drops them. Of the 3D extents only the plan projections of the two corners are kept.
bool SpatialIndex::boxOf(ObjectId id, Extents2d& box) const
{
    const auto* entity = dynamic_cast<const Entity*>(database_.peek(id));
    if (entity == nullptr || entity->isErased() || entity->ownerId() != database_.modelSpaceId())
        return false;
    Extents3d extents;
    if (entity->getGeomExtents(extents) != ErrorStatus::eOk || extents.isEmpty() || !isFinite(extents.min) ||
        !isFinite(extents.max))
        return false;
    box = Extents2d();
    box.add(extents.min.toPlan());
    box.add(extents.max.toPlan());
    return true;
}

void SpatialIndex::build()
{
    std::vector<Entry> entries;
    const auto* modelSpace = dynamic_cast<const BlockTableRecord*>(database_.peek(database_.modelSpaceId()));
    for (ObjectId id : modelSpace != nullptr ? modelSpace->entityIds() : std::vector<ObjectId>()) {
        // References are remembered even when they have no box yet, so a later change to their
        // block can give them one.
        if (dynamic_cast<const BlockReference*>(database_.peek(id)) != nullptr)
            references_.insert(id);
        Extents2d box;
        if (boxOf(id, box)) {
            boxes_.emplace(id, box);
            entries.emplace_back(toBox(box), id);
        }
    }
    tree_->rtree = bgi::rtree<Entry, Parameters>(entries.begin(), entries.end()); // packed
    built_ = true;
}

// Removes the old entry using the stored box, then inserts afresh if the entity still has a box.
// An erased, moved-out or vanished entity thus just disappears, and an id never held, such as a
// new entity, is simply inserted.
void SpatialIndex::reindex(ObjectId id)
{
    const auto held = boxes_.find(id);
    if (held != boxes_.end()) {
        tree_->rtree.remove(Entry(toBox(held->second), id));
        boxes_.erase(held);
    }
    // references_ only ever grows; a stale id in it costs a reindex that finds no box.
    if (dynamic_cast<const BlockReference*>(database_.peek(id)) != nullptr)
        references_.insert(id);
    Extents2d box;
    if (boxOf(id, box)) {
        boxes_.emplace(id, box);
        tree_->rtree.insert(Entry(toBox(box), id));
    }
}

void SpatialIndex::refresh()
{
    // The build reads the drawing as it is now, so anything recorded before it, such as removals
    // that objectRemoved added regardless of built_, is discarded.
    if (!built_) {
        build();
        dirty_.clear();
        referencesStale_ = false;
        return;
    }
    if (referencesStale_) {
        // A block change makes every known reference dirty: with 3 references and 1 changed line,
        // 4 entries are reindexed.
        dirty_.insert(references_.begin(), references_.end());
        referencesStale_ = false;
    }
    for (ObjectId id : dirty_)
        reindex(id);
    dirty_.clear();
}

void SpatialIndex::within(const Extents2d& box, FunctionRef<void(ObjectId, const Extents2d&)> visit)
{
    refresh();
    // Covered, not within: Boost's within wants the interiors to meet, which the flat box of a level line has not.
    tree_->rtree.query(bgi::covered_by(toBox(box)), visitor(visit));
}

void SpatialIndex::meeting(const Extents2d& box, FunctionRef<void(ObjectId, const Extents2d&)> visit)
{
    refresh();
    tree_->rtree.query(bgi::intersects(toBox(box)), visitor(visit));
}

void SpatialIndex::meeting(const std::vector<Point2d>& points, bool closed,
                           FunctionRef<void(ObjectId, const Extents2d&)> visit)
{
    refresh();
    // Closed with three or more points makes a polygon. correct closes the ring and orients it as
    // Boost expects.
    if (closed && points.size() >= 3) {
        Polygon polygon;
        for (const Point2d& p : points)
            bg::append(polygon.outer(), BoxPoint(p.x, p.y));
        bg::correct(polygon);
        // A polygon that crosses itself has no inside Boost can test against: its box finds the candidates.
        if (bg::is_valid(polygon))
            tree_->rtree.query(bgi::intersects(polygon), visitor(visit));
        else
            tree_->rtree.query(bgi::intersects(bg::return_envelope<Box>(polygon)), visitor(visit));
        return;
    }
    // An open fence, or a closed one of fewer than three points, is searched as a linestring. A
    // closed one gets its first point again at the end, and a lone point is doubled so the
    // linestring has two points.
    Fence fence;
    for (const Point2d& p : points)
        bg::append(fence, BoxPoint(p.x, p.y));
    if (closed && !points.empty())
        bg::append(fence, BoxPoint(points.front().x, points.front().y));
    if (fence.size() == 1)
        bg::append(fence, fence.front());
    tree_->rtree.query(bgi::intersects(fence), visitor(visit));
}

// Counts entries after refresh, so pending changes are included; entities without extents are
// never counted.
std::size_t SpatialIndex::size()
{
    refresh();
    return tree_->rtree.size();
}

} // namespace host
