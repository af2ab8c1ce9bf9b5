// Lines, rays, infinite lines and points: entities of a point or two in world coordinates.
#include "host/entities/Line.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Ray.h"
#include "host/files/drawing/EntityCodec.h"

namespace host::dxf {

namespace {

std::unique_ptr<Entity> readLine(ObjectReader& reader, ReadContext&)
{
    FieldReader f = reader.subclass("AcDbLine");
    auto line = std::make_unique<Line>(f.point(10), f.point(11));
    // The tag is looked up before the check, so a refused direction is reported at the file's 210
    // line, or at the object's line when the file has none.
    f.check(line->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    // For each component, compares what the writer would write for the host's normal with the
    // taken tag. A component whose number differs keeps the file's text, and one absent from the
    // file is skipped.
    f.keepExactPoint(210, Point3d() + line->normal());
    return line;
}

void writeLine(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& line = static_cast<const Line&>(entity);
    out.subclass("AcDbLine");
    fields::point(out, 10, line.startPoint());
    fields::point(out, 11, line.endPoint());
    fields::normal(out, line.normal());
}

// Rays and infinite lines: a base point and a unit direction.
template <class Kind>
std::unique_ptr<Entity> readUnbounded(ObjectReader& reader, ReadContext&)
{
    FieldReader f = reader.subclass(std::is_same_v<Kind, Ray> ? "AcDbRay" : "AcDbXline");
    auto entity = std::make_unique<Kind>();
    entity->setBasePoint(f.point(10));
    // The tag is found before point() takes it, so an error points at the file's 11 line. Without
    // a direction, +x is used and nothing is kept exact.
    const Tag* direction = f.span().find(11);
    f.check(entity->setUnitDir(f.point(11, Point3d(1.0, 0.0, 0.0)).asVector()), direction, "the direction");
    f.keepExactPoint(11, Point3d() + entity->unitDir());
    return entity;
}

template <class Kind>
void writeUnbounded(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& line = static_cast<const Kind&>(entity);
    out.subclass(std::is_same_v<Kind, Ray> ? "AcDbRay" : "AcDbXline");
    fields::point(out, 10, line.basePoint());
    // The direction is written as the host holds it; the exact text kept on reading replaces it
    // when the two differ.
    fields::point(out, 11, Point3d() + line.unitDir());
}

std::unique_ptr<Entity> readPoint(ObjectReader& reader, ReadContext&)
{
    return std::make_unique<PointEntity>(reader.subclass("AcDbPoint").point(10));
}

void writePoint(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    out.subclass("AcDbPoint");
    fields::point(out, 10, static_cast<const PointEntity&>(entity).position());
}

} // namespace

// Each entry pairs a DXF type name and a host class with its reader and writer. Rays and infinite
// lines share one template codec, told apart by Kind.
void addLinearCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"LINE", typeid(Line), readLine, writeLine});
    table.push_back({"RAY", typeid(Ray), readUnbounded<Ray>, writeUnbounded<Ray>});
    table.push_back({"XLINE", typeid(Xline), readUnbounded<Xline>, writeUnbounded<Xline>});
    table.push_back({"POINT", typeid(PointEntity), readPoint, writePoint});
}

} // namespace host::dxf
