#pragma once
// The frame every entity's DXF object shares, around what its codec reads and writes: the handle, the owner, the
// AcDbEntity subclass (layer, linetype, colour, lineweight, linetype scale, visibility, paper space), and the kept
// groups. An entity of a kind the codec table does not know becomes a ProxyEntity that keeps all of its object.

#include "host/entities/Entity.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"

#include <memory>
#include <vector>

namespace host::dxf {

struct EntityRead {
    std::unique_ptr<Entity> entity;
    bool paperSpace = false; // group 67: the entity belongs to the paper space layout
};

// The entity of a DXF object, with its properties and kept data (handles are the caller's, once it is appended).
EntityRead readEntity(const DxfObject& object, ReadContext& context);

// The common properties of an entity or of a sub-object (a vertex); gives the paper-space flag.
bool readEntityProperties(ObjectReader& reader, Entity& entity, ReadContext& context);
// Starts an entity's object: handle, owner, AcDbEntity with the properties.
void writeEntityProperties(ObjectBuilder& out, const Entity& entity, std::uint64_t owner, bool paperSpace,
                           WriteContext& context);

// The DXF object of an entity owned by the object of handle `owner`, with the objects that follow it.
DxfObject writeEntity(const Entity& entity, std::uint64_t owner, bool paperSpace, WriteContext& context);

// The SEQEND that closes the objects following `owner`'s (a polyline's vertices, a block reference's attributes).
DxfObject writeSequenceEnd(const Entity& owner, WriteContext& context);

// After an entity read by readEntity is in the database: gives it and the objects it made from the file's sequence
// the file's handles. DxfError when the file gives one handle twice.
void takeFileHandles(const DxfObject& object, const Entity& entity, ObjectId id, ReadContext& context);

// Gives an object of the database the handle of its DXF object (when it has one); DxfError when another object of
// the file has it already.
void takeFileHandle(const DxfObject& object, ObjectId id, ReadContext& context);

} // namespace host::dxf
