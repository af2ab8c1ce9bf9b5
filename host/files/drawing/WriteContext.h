#pragma once
// What the codecs share while one database is written as a DXF document: the document, the database, handles of
// objects and names of symbol records, and the building of one object with what its file said put back.

#include "host/database/Database.h"
#include "host/files/dxf/DxfDocument.h"
#include "host/files/dxf/ObjectBuilder.h"
#include "host/geometry/Vectors.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace host::dxf {

class WriteContext {
public:
    WriteContext(DxfDocument& doc, const Database& database);

    DxfDocument& doc() { return doc_; }
    const Database& database() const { return database_; }

    // The handle of an object of the database; 0 for the null id or an object it does not have.
    std::uint64_t handleOf(ObjectId id) const;
    // The name of a symbol record; empty when the id names none.
    std::string_view nameOf(ObjectId record);
    // A handle for what the database has no object of (a default table).
    std::uint64_t newHandle() { return doc_.newHandle(); }
    // The handle of a part of a host object that the database has no object of (a BLOCK, a SEQEND): the one its
    // file gave it when no other object has that handle, else a new one.
    std::uint64_t partHandle(const DbObject& object, std::string_view type);
    // `kept` (a handle a file gave a part) when no other object has it, else a new handle.
    std::uint64_t claimHandle(std::uint64_t kept);

    // The layout object the writer made for a layout block record; 0 when it made none.
    std::uint64_t layoutOf(ObjectId record) const;
    void setLayoutOf(ObjectId record, std::uint64_t layout) { layouts_[record.value] = layout; }

    // Starts the object of a host object: its handle, its extension dictionary and its owner's handle.
    void start(ObjectBuilder& builder, const DbObject& object, std::uint64_t owner);
    // The object built, with its extended data when `builder` was started for `keptFrom`, and the groups its file
    // said that the host does not keep put back.
    DxfObject finish(ObjectBuilder& builder, const DbObject& keptFrom);

private:
    DxfDocument& doc_;
    const Database& database_;
    std::unordered_map<std::uint64_t, std::string_view> names_;
    std::unordered_map<std::uint64_t, std::uint64_t> layouts_;
    std::unordered_set<std::uint64_t> partHandles_;
    std::unordered_map<const ObjectBuilder*, const DbObject*> started_;
};

// Typed fields the codecs write alike.
namespace fields {
inline void point(ObjectBuilder& b, int code, const Point3d& p) { b.point(code, p.x, p.y, p.z); }
inline void point(ObjectBuilder& b, int code, const Point2d& p) { b.point(code, p.x, p.y); }
// The extrusion direction, left out when it is +z (the default every reader assumes).
void normal(ObjectBuilder& b, const Vector3d& n, int code = 210);
// A real or integer left out at its default.
void optionalReal(ObjectBuilder& b, int code, double value, double dflt);
void optionalInteger(ObjectBuilder& b, int code, std::int64_t value, std::int64_t dflt);
// An angle held in radians, written in degrees.
void degrees(ObjectBuilder& b, int code, double radians);
void optionalDegrees(ObjectBuilder& b, int code, double radians);
} // namespace fields

} // namespace host::dxf
