#pragma once
// A drawing decoded from hostile bytes: entities of every kind made with hostile values (some refused at the
// host's doors, kept in memory then), polylines with duplicate and collinear vertices and extreme bulges, large
// patterned polylines, then changes made through the host's setters and transforms, erased objects and objects held
// open by someone else while the services run. The services' arguments are decoded from the bytes that follow.
//
// Format: count byte (entities = count % 9), then per entity a kind byte and its values; then a change count byte
// (changes = count % 9) and per change an operation byte and its values; then the user system (flag, origin, axes).

#include "fuzz/HostileBytes.h"
#include "host/database/Database.h"
#include "host/entities/Curve.h"
#include "terrain/core/Values.h"

#include <memory>
#include <vector>

namespace fuzz {

class HostileDrawing {
public:
    // Starts a fresh current drawing (the one the services work on) and fills it from the bytes.
    explicit HostileDrawing(HostileBytes& in);
    // Closes what it holds open before a next drawing replaces this one.
    ~HostileDrawing();
    HostileDrawing(const HostileDrawing&) = delete;
    HostileDrawing& operator=(const HostileDrawing&) = delete;

    host::Database& database() const { return database_; }
    // How many objects the drawing holds open "elsewhere" (and the curves anyCurve opened): the open count every
    // service must leave.
    int heldCount() const { return static_cast<int>(held_.size() + opened_.size()); }
    // The entities appended (live or erased, held or not).
    const std::vector<host::ObjectId>& entities() const { return entities_; }

    // An id for an argument: an entity (maybe erased or held), a vertex object, a table record, the null id, or an
    // id no object has.
    terrain::EntityId anyId(HostileBytes& in) const;
    // A curve for the services that take an open one: made in memory (maybe with values the host refused), or a
    // resident curve opened for read and held until the next call of this.
    const host::Curve* anyCurve(HostileBytes& in);
    // Closes the curve anyCurve opened.
    void releaseCurves();

private:
    void addEntity(HostileBytes& in);
    void change(HostileBytes& in);
    void hold(host::ObjectId id, bool forWrite);

    host::Database& database_;
    std::vector<host::ObjectId> entities_;
    std::vector<host::ObjectId> vertices_;
    std::vector<std::unique_ptr<host::Curve>> inMemory_;
    std::vector<host::ObjectPtr<host::Entity>> held_;
    std::vector<host::ObjectPtr<host::Curve>> opened_;
};

} // namespace fuzz
