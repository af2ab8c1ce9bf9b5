#pragma once
// The plan boxes of a drawing's live model-space entities in an R-tree (Boost.Geometry), so that area and polygon
// selections cost a search, not a scan. One index per database, made on first use and living with it. It is bulk
// loaded (packed) at the first search and kept up to date from then on: the database tells it which objects may
// change (opened for write, added, erased, put back or dropped by an aborted transaction); before the next search
// each of those is looked at again, a removal and an insertion of log n each. A change inside a block definition
// has every model-space block reference looked at again, since a reference's box is that of its block.

#include "host/database/Database.h"
#include "host/geometry/Extents.h"
#include "host/geometry/FunctionRef.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class SpatialIndex : public DatabaseObserver {
public:
    // The database's index, made on first use.
    static SpatialIndex& of(Database& database);
    explicit SpatialIndex(const Database& database);
    ~SpatialIndex() override;

    // Entities whose box lies within the box, or meets it, or meets the polygon (closed) or the fence (open).
    void within(const Extents2d& box, FunctionRef<void(ObjectId, const Extents2d&)> visit);
    void meeting(const Extents2d& box, FunctionRef<void(ObjectId, const Extents2d&)> visit);
    void meeting(const std::vector<Point2d>& points, bool closed, FunctionRef<void(ObjectId, const Extents2d&)> visit);
    // How many entities it holds (after bringing itself up to date).
    std::size_t size();

    void objectAdded(const DbObject& object) override { changed(object); }
    void objectOpenedForWrite(const DbObject& object) override { changed(object); }
    void objectErasedChanged(const DbObject& object, bool) override { changed(object); }
    void objectRestored(const DbObject& object) override { changed(object); }
    void objectRemoved(ObjectId id) override { dirty_.insert(id); }

private:
    struct Tree;
    void changed(const DbObject& object);
    void refresh();
    void build();
    void reindex(ObjectId id);
    // The plan box of a live model-space entity; nothing for anything else or an entity without extents.
    bool boxOf(ObjectId id, Extents2d& box) const;

    const Database& database_;
    std::unique_ptr<Tree> tree_;
    std::unordered_map<ObjectId, Extents2d> boxes_;
    std::unordered_set<ObjectId> dirty_;
    std::unordered_set<ObjectId> references_; // model-space block references, held or not
    bool built_ = false;
    bool referencesStale_ = false;
};

} // namespace host
