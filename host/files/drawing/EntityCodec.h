#pragma once
// The codec table of entities: how each kind's DXF object is read into a host entity and written from one. Keyed by
// the DXF type for reading and by the host class for writing; the entities know nothing of DXF. The common part
// (handle, owner, layer, colour, linetype...) and the kept groups are the framework's (EntityFraming.h); a codec
// reads and writes its own subclasses.

#include "host/entities/Entity.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace host::dxf {

struct EntityCodec {
    std::string_view dxfType;
    std::type_index hostType;
    // The entity of the object, or null when the object is a variant the host has no kind for (a polygon mesh, a
    // spline-fit polyline): it is then kept as it is. Null for a second entry of the same DXF type, and for a kind
    // read only as a member of another's sequence (an attribute).
    std::unique_ptr<Entity> (*read)(ObjectReader& reader, ReadContext& context);
    // The entity's own subclasses, after the common part.
    void (*write)(const Entity& entity, ObjectBuilder& out, WriteContext& context);
    // The objects that follow the entity's (a polyline's vertices), written into `sequence`; null when none do.
    void (*writeSequence)(const Entity& entity, std::vector<DxfObject>& sequence, WriteContext& context) = nullptr;
    // Once the entity is in the database: the ids of the objects it made from the file's sequence, in the
    // sequence's order (they get the file's handles). Null when it has none.
    std::vector<ObjectId> (*members)(const Entity& entity) = nullptr;
    // In-memory entities written in this one's place, with its properties, the first with its handle: for kinds
    // whose file form the host cannot write (a region's solid-modeller body). Null for kinds written as themselves.
    std::vector<std::unique_ptr<Entity>> (*standIns)(const Entity& entity) = nullptr;
};

// The codec of a DXF type; null for a type the host does not know.
const EntityCodec* codecOfType(std::string_view dxfType);
// The codec that writes this entity's kind; null for kinds without one (they are written as kept).
const EntityCodec* codecOf(const Entity& entity);

// The families of the table, each in its own file.
void addLinearCodecs(std::vector<EntityCodec>& table);
void addCircularCodecs(std::vector<EntityCodec>& table);
void addPolylineCodecs(std::vector<EntityCodec>& table);
void addTextCodecs(std::vector<EntityCodec>& table);
void addBlockCodecs(std::vector<EntityCodec>& table);
void addHatchCodecs(std::vector<EntityCodec>& table);
void addRegionCodecs(std::vector<EntityCodec>& table);

} // namespace host::dxf
