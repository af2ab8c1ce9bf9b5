// Circles, arcs and ellipses. Circles and arcs stand in their plane's coordinates in the file (the arbitrary-axis
// rule) and in world coordinates in the host; arc angles are degrees in the file and radians in the host.
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/PlaneCoordinates.h"

namespace host::dxf {

namespace {

// Centre, radius and normal of AcDbCircle into a circle or arc.
void readCircleFields(FieldReader& f, CircularCurve& curve)
{
    // The tag is looked up before normal() consumes it, so a bad normal can be reported at its
    // line.
    const Tag* normalTag = f.span().find(210);
    const Vector3d normal = f.normal();
    f.check(curve.setNormal(normal), normalTag, "the extrusion direction");
    // The file's normal is checked against the one the host holds, and kept when the two differ.
    f.keepExactPoint(210, Point3d() + curve.normal());
    // The centre is converted using the host's normal, the same one used for writing.
    curve.setCenter(planeToWorld(f.point(10), curve.normal()));
    f.keepExactPoint(10, worldToPlane(curve.center(), curve.normal()));
    const Tag* radius = f.take(40);
    // A circle or arc without a radius is an error; there is no default.
    if (!radius)
        f.fail(nullptr, "no radius (group 40)");
    f.check(curve.setRadius(radius->asReal()), radius, "the radius");
}

void writeCircleFields(ObjectBuilder& out, const CircularCurve& curve)
{
    out.subclass("AcDbCircle");
    fields::point(out, 10, worldToPlane(curve.center(), curve.normal()));
    out.real(40, curve.radius());
    fields::normal(out, curve.normal());
}

std::unique_ptr<Entity> readCircle(ObjectReader& reader, ReadContext&)
{
    auto circle = std::make_unique<Circle>();
    FieldReader f = reader.subclass("AcDbCircle");
    readCircleFields(f, *circle);
    return circle;
}

void writeCircle(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    writeCircleFields(out, static_cast<const Circle&>(entity));
}

std::unique_ptr<Entity> readArc(ObjectReader& reader, ReadContext&)
{
    auto arc = std::make_unique<Arc>();
    FieldReader circle = reader.subclass("AcDbCircle");
    readCircleFields(circle, *arc);
    FieldReader f = reader.subclass("AcDbArc");
    arc->setStartAngle(f.degrees(50));
    f.keepExactDegrees(50, arc->startAngle());
    // A missing end angle defaults to 360 degrees, which makes the arc a full turn.
    arc->setEndAngle(f.degrees(51, 360.0));
    f.keepExactDegrees(51, arc->endAngle());
    return arc;
}

void writeArc(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& arc = static_cast<const Arc&>(entity);
    writeCircleFields(out, arc);
    out.subclass("AcDbArc");
    fields::degrees(out, 50, arc.startAngle());
    fields::degrees(out, 51, arc.endAngle());
}

std::unique_ptr<Entity> readEllipse(ObjectReader& reader, ReadContext&)
{
    auto ellipse = std::make_unique<Ellipse>();
    FieldReader f = reader.subclass("AcDbEllipse");
    // The ellipse centre and axis are read in world coordinates, with no plane conversion.
    const Point3d centre = f.point(10);
    const Tag* major = f.span().find(11);
    const Vector3d axis = f.point(11, Point3d(1.0, 0.0, 0.0)).asVector();
    const Vector3d normal = f.normal();
    const Tag* ratio = f.take(40);
    // The error points at the ratio tag, or at the major axis tag when there is no ratio.
    f.check(ellipse->set(centre, normal, axis, ratio ? ratio->asReal() : 1.0), ratio ? ratio : major,
            "the axes (a major axis in the plane, a ratio in (0, 1])");
    const double start = f.real(41, 0.0);
    // Missing parameters default to 0 and 2π, which is a whole ellipse.
    const double end = f.real(42, kTwoPi);
    f.check(ellipse->setParams(start, end), f.span().find(41), "the parameters");
    // The kept checks run after set and setParams, so they compare against the values the host
    // actually holds.
    f.keepExactPoint(11, Point3d() + ellipse->majorAxis());
    f.keepExactPoint(210, Point3d() + ellipse->normal());
    f.keepExact(41, ellipse->startParam());
    f.keepExact(42, ellipse->endParam());
    return ellipse;
}

void writeEllipse(const Entity& entity, ObjectBuilder& out, WriteContext&)
{
    const auto& ellipse = static_cast<const Ellipse&>(entity);
    out.subclass("AcDbEllipse");
    fields::point(out, 10, ellipse.center());
    fields::point(out, 11, Point3d() + ellipse.majorAxis());
    fields::normal(out, ellipse.normal());
    out.real(40, ellipse.radiusRatio());
    out.real(41, ellipse.startParam());
    out.real(42, ellipse.endParam());
}

} // namespace

void addCircularCodecs(std::vector<EntityCodec>& table)
{
    // Each entry ties a file type name to its host class and to its read and write functions.
    table.push_back({"CIRCLE", typeid(Circle), readCircle, writeCircle});
    table.push_back({"ARC", typeid(Arc), readArc, writeArc});
    table.push_back({"ELLIPSE", typeid(Ellipse), readEllipse, writeEllipse});
}

} // namespace host::dxf
