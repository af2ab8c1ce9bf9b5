// The three polylines: lightweight (vertices in the object), 2D and 3D (vertex objects in a sequence ended by a
// SEQEND). Meshes, polyface meshes and curve- or spline-fit polylines have no host kind: they are kept as they are.
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/dxf/DxfError.h"

namespace host::dxf {

namespace {

// Bits of a polyline's group 70; 32 is the bit a 3D polyline's vertex carries in its own 70.
constexpr int kClosed = 1;
constexpr int kCurveFit = 2;
constexpr int kSplineFit = 4;
constexpr int k3dPolyline = 8;
constexpr int kMesh = 16;
constexpr int kPolyfaceMesh = 64;
constexpr int k3dVertex = 32;

std::unique_ptr<Entity> readLightweight(ObjectReader& reader, ReadContext& context)
{
    FieldReader f = reader.subclass("AcDbPolyline");
    auto polyline = std::make_unique<LightweightPolyline>();
    if (const Tag* count = f.take(90)) {
        // The 90 count is checked against the 10 groups. A mismatch only produces a note, because
        // every vertex that follows is read.
        const std::size_t told = checkedCount(*count, f.span(), 10);
        if (told != f.span().count(10))
            context.notes().add(count->line, "LWPOLYLINE: group 90 counts fewer vertices than follow; all were read");
    }
    // Only the closed bit is held; 70 is written as that bit alone, and any other bits in the file
    // are kept.
    const std::int64_t flags = f.integer(70, 0);
    polyline->setClosed((flags & kClosed) != 0);
    f.keepExactInteger(70, polyline->isClosed() ? kClosed : 0);
    // 43, the constant width, becomes each vertex's start and end width unless that vertex's 40 or
    // 41 overrides it.
    const double width = f.optionalReal(43, 0.0);
    f.check(polyline->setElevation(f.optionalReal(38, 0.0)), nullptr, "the elevation");
    f.check(polyline->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + polyline->normal());
    // Vertices: a 10 (with its 20) starts one; 40, 41, 42 and 91 after it are its own.
    std::optional<LwVertex> vertex;
    const Tag* vertexTag = nullptr;
    bool identifiers = false;
    // Adds the vertex being built, if there is one, at the end of the polyline; it is called when
    // a new 10 starts a vertex and once after the loop.
    auto flush = [&] {
        if (vertex)
            f.check(polyline->addVertexAt(polyline->numVerts(), vertex->point, vertex->bulge, vertex->startWidth,
                                          vertex->endWidth),
                    vertexTag, "the vertex widths");
    };
    for (const Tag& t : f.span()) {
        const bool vertexGroup =
            t.code == 10 || t.code == 20 || t.code == 40 || t.code == 41 || t.code == 42 || t.code == 91;
        // Groups already taken and groups outside a vertex are skipped.
        if (reader.isTaken(t) || !vertexGroup)
            continue;
        if (t.code == 10) {
            flush();
            vertex = LwVertex{{t.asReal(), 0.0}, 0.0, width, width};
            vertexTag = &t;
        } else if (!vertex) {
            f.fail(&t, "group " + std::to_string(t.code) + " before the first vertex (10)");
        } else if (t.code == 20) {
            vertex->point.y = t.asReal();
        } else if (t.code == 91) {
            // Identifiers are taken but dropped, with one note for the whole polyline.
            identifiers = true;
        } else {
            (t.code == 40 ? vertex->startWidth : t.code == 41 ? vertex->endWidth : vertex->bulge) = t.asReal();
        }
        f.taken(t);
    }
    flush();
    if (identifiers)
        context.notes().add(reader.object().line, "LWPOLYLINE: vertex identifiers (group 91) are not kept");
    return polyline;
}

void writeLightweight(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& polyline = static_cast<const LightweightPolyline&>(entity);
    out.subclass("AcDbPolyline").integer(90, polyline.numVerts()).integer(70, polyline.isClosed() ? kClosed : 0);
    double constant = 0.0;
    // When every vertex has the same width, that width is written once as 43. Example: all widths
    // 0.5 gives 43 0.5 and no 40 or 41.
    const bool uniform = polyline.getConstantWidth(constant) == ErrorStatus::eOk;
    fields::optionalReal(out, 43, uniform ? constant : 0.0, 0.0);
    fields::optionalReal(out, 38, polyline.elevation(), 0.0);
    for (const LwVertex& v : polyline.vertices()) {
        fields::point(out, 10, v.point);
        // Without a constant width, 40 and 41 are written only when one of them is nonzero.
        if (!uniform && (v.startWidth != 0.0 || v.endWidth != 0.0))
            out.real(40, v.startWidth).real(41, v.endWidth);
        fields::optionalReal(out, 42, v.bulge, 0.0);
    }
    fields::normal(out, polyline.normal());
}

// The vertex objects of the sequence: each with its properties, kept groups and own subclass (read by `fields`).
template <class Vertex, class Polyline, class Fields>
void readVertices(const DxfObject& object, Polyline& polyline, ReadContext& context, Fields fields)
{
    // The SEQEND carries nothing to read here; any member other than a VERTEX stops the read.
    for (const DxfObject& member : object.sequence) {
        if (member.type == "SEQEND")
            continue;
        if (member.type != "VERTEX")
            throw DxfError(member.line, "POLYLINE: a " + std::string(member.type) + " among its vertices");
        ObjectReader reader(member);
        auto vertex = std::make_unique<Vertex>();
        readEntityProperties(reader, *vertex, context);
        reader.subclass("AcDbVertex");
        // The second subclass depends on the vertex type: the 3D vertex subclass or the 2D one.
        FieldReader f = reader.subclass(std::is_same_v<Vertex, Vertex3d> ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
        fields(f, *vertex);
        vertex->setKeptData(keptGroups({&reader}));
        ObjectId id;
        polyline.appendVertex(vertex, id);
    }
}

// A point the host holds as zero (a 2D vertex's z, a 3D polyline's point 10) whose file value is kept.
void keepZeroPoint(FieldReader& f, int code, const Point3d& p)
{
    // For each nonzero component, the written value 0 is recorded so the file's value is kept.
    // Example: a 2D vertex at z 5 keeps its 30 as 5.
    if (p.x != 0.0)
        f.keepExact(code, 0.0);
    if (p.y != 0.0)
        f.keepExact(code + 10, 0.0);
    if (p.z != 0.0)
        f.keepExact(code + 20, 0.0);
}

// 2D vertices: plane coordinates, widths (the polyline's default widths when absent) and bulge.
void read2dVertex(FieldReader& f, Vertex2d& vertex, const Polyline2d& polyline)
{
    const Point3d p = f.point(10);
    // Only z is passed to keepZeroPoint, since x and y become the vertex position and the 2D
    // vertex does not hold z.
    keepZeroPoint(f, 10, Point3d(0.0, 0.0, p.z));
    vertex.setPosition(p.toPlan());
    // Absent widths take the polyline's default widths, which readPolyline sets before it reads
    // the vertices.
    const double start = f.optionalReal(40, polyline.defaultStartWidth());
    const double end = f.optionalReal(41, polyline.defaultEndWidth());
    f.check(vertex.setWidths(start, end), f.span().find(40), "the vertex widths");
    vertex.setBulge(f.optionalReal(42, 0.0));
    // 70 is taken and written as 0; any other vertex flags in the file are kept.
    f.integer(70, 0);
    f.keepExactInteger(70, 0);
}

void read3dVertex(FieldReader& f, Vertex3d& vertex)
{
    vertex.setPosition(f.point(10));
    f.integer(70, k3dVertex);
    f.keepExactInteger(70, k3dVertex);
}

std::unique_ptr<Entity> readPolyline(ObjectReader& reader, ReadContext& context)
{
    const DxfObject& object = reader.object();
    // The flags are looked up across all of the object's groups, because they choose the subclass
    // to read.
    const Tag* flagsTag = object.all().find(70);
    const std::int64_t flags = flagsTag ? flagsTag->asInt16() : 0;
    // Meshes and polyface meshes return no entity, without a note.
    if (flags & (kMesh | kPolyfaceMesh))
        return nullptr;
    if (flags & (kCurveFit | kSplineFit)) {
        context.notes().add(object.line, "a curve- or spline-fit POLYLINE is kept as it is (the host has no such "
                                         "polyline)");
        return nullptr;
    }
    const bool space = (flags & k3dPolyline) != 0;
    FieldReader f = reader.subclass(space ? "AcDb3dPolyline" : "AcDb2dPolyline");
    // 66 is taken because the vertices come from the sequence, not from this group.
    f.take(66);
    f.take(70);
    if (space) {
        auto polyline = std::make_unique<Polyline3d>();
        polyline->setClosed((flags & kClosed) != 0);
        // 70 is written as 8 plus the closed bit. Example: a closed 3D polyline writes 9.
        f.keepExactInteger(70, k3dPolyline | (polyline->isClosed() ? kClosed : 0));
        // A 3D polyline's point 10 is held as zero; each nonzero component in the file is kept.
        keepZeroPoint(f, 10, f.point(10));
        readVertices<Vertex3d>(object, *polyline, context, read3dVertex);
        return polyline;
    }
    auto polyline = std::make_unique<Polyline2d>();
    polyline->setClosed((flags & kClosed) != 0);
    f.keepExactInteger(70, polyline->isClosed() ? kClosed : 0);
    // A 2D polyline's point 10 carries only the elevation, in z; its x and y are kept when
    // nonzero.
    const Point3d elevation = f.point(10);
    keepZeroPoint(f, 10, Point3d(elevation.x, elevation.y, 0.0));
    polyline->setElevation(elevation.z);
    const double start = f.optionalReal(40, 0.0);
    const double end = f.optionalReal(41, 0.0);
    f.check(polyline->setDefaultWidths(start, end), f.span().find(40), "the default widths");
    f.check(polyline->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + polyline->normal());
    // The lambda binds each vertex read to this polyline so that its default widths apply.
    readVertices<Vertex2d>(object, *polyline, context,
                           [&](FieldReader& vf, Vertex2d& vertex) { read2dVertex(vf, vertex, *polyline); });
    return polyline;
}

// The vertex objects and the SEQEND of a polyline.
template <class Polyline, class Vertex>
void writeVertices(const Polyline& polyline, std::vector<DxfObject>& sequence, WriteContext& context,
                   void (*fields)(ObjectBuilder&, const Polyline&, const Vertex&))
{
    // Every vertex is written with the polyline's handle as its owner.
    const std::uint64_t owner = polyline.handle();
    for (ObjectId id : polyline.vertexIds()) {
        const auto* vertex = static_cast<const Vertex*>(context.database().peek(id));
        ObjectBuilder out(context.doc(), "VERTEX");
        writeEntityProperties(out, *vertex, owner, false, context);
        out.subclass("AcDbVertex");
        fields(out, polyline, *vertex);
        sequence.push_back(context.finish(out, *vertex));
    }
    // The SEQEND follows the last vertex, even when the polyline has no vertices.
    sequence.push_back(writeSequenceEnd(polyline, context));
}

void write2dVertex(ObjectBuilder& out, const Polyline2d& polyline, const Vertex2d& vertex)
{
    // z is written as 0; a nonzero file z was kept at read.
    out.subclass("AcDb2dVertex").point(10, vertex.position().x, vertex.position().y, 0.0);
    fields::optionalReal(out, 40, vertex.startWidth(), polyline.defaultStartWidth());
    fields::optionalReal(out, 41, vertex.endWidth(), polyline.defaultEndWidth());
    fields::optionalReal(out, 42, vertex.bulge(), 0.0);
    out.integer(70, 0);
}

void write3dVertex(ObjectBuilder& out, const Polyline3d&, const Vertex3d& vertex)
{
    out.subclass("AcDb3dPolylineVertex");
    fields::point(out, 10, vertex.position());
    out.integer(70, k3dVertex);
}

void write2d(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& polyline = static_cast<const Polyline2d&>(entity);
    // 66 is written as 1, and the vertices follow in the sequence; point 10 carries the elevation
    // in z.
    out.subclass("AcDb2dPolyline").integer(66, 1).point(10, 0.0, 0.0, polyline.elevation());
    out.integer(70, polyline.isClosed() ? kClosed : 0);
    fields::optionalReal(out, 40, polyline.defaultStartWidth(), 0.0);
    fields::optionalReal(out, 41, polyline.defaultEndWidth(), 0.0);
    fields::normal(out, polyline.normal());
}

void write3d(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& polyline = static_cast<const Polyline3d&>(entity);
    out.subclass("AcDb3dPolyline").integer(66, 1).point(10, 0.0, 0.0, 0.0);
    // Example: an open 3D polyline writes 70 as 8.
    out.integer(70, k3dPolyline | (polyline.isClosed() ? kClosed : 0));
}

void write2dSequence(const Entity& entity, std::vector<DxfObject>& sequence, WriteContext& context)
{
    writeVertices<Polyline2d, Vertex2d>(static_cast<const Polyline2d&>(entity), sequence, context, write2dVertex);
}

void write3dSequence(const Entity& entity, std::vector<DxfObject>& sequence, WriteContext& context)
{
    writeVertices<Polyline3d, Vertex3d>(static_cast<const Polyline3d&>(entity), sequence, context, write3dVertex);
}

std::vector<ObjectId> members2d(const Entity& entity) { return static_cast<const Polyline2d&>(entity).vertexIds(); }
std::vector<ObjectId> members3d(const Entity& entity) { return static_cast<const Polyline3d&>(entity).vertexIds(); }

} // namespace

void addPolylineCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"LWPOLYLINE", typeid(LightweightPolyline), readLightweight, writeLightweight});
    // The 3D entry has no reader: readPolyline, registered with the 2D entry, builds either kind
    // from the flags.
    table.push_back({"POLYLINE", typeid(Polyline2d), readPolyline, write2d, write2dSequence, members2d});
    table.push_back({"POLYLINE", typeid(Polyline3d), nullptr, write3d, write3dSequence, members3d});
}

} // namespace host::dxf
