#include "host/entities/PlanPieceEntity.h"

#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/Line.h"
#include "host/geometry/Overloaded.h"

#include <cmath>

namespace host {

namespace {

// The same points as an ellipse entity takes them: ratio in (0, 1], running counter-clockwise.
Ellipse2d entityEllipse(Ellipse2d e)
{
    if (e.ratio < 0.0) // a mirrored minor axis is the same ellipse run with the parameter negated
        e = {e.centre, e.major, -e.ratio, -e.startParam, -e.sweep};
    if (e.ratio > 1.0) // the minor axis is the longer one: it becomes the major, a quarter turn on
        e = {e.centre, e.minor(), 1.0 / e.ratio, e.startParam - kPi / 2.0, e.sweep};
    if (e.sweep < 0.0)
        e = {e.centre, e.major, e.ratio, e.startParam + e.sweep, -e.sweep};
    return e;
}

} // namespace

std::unique_ptr<Entity> planPieceEntity(const Curve2d& edge, const Frame& frame, double elevation)
{
    const auto lift = [&](const Point2d& p) { return frame.fromPlane(p, elevation); };
    return std::visit(Overloaded{[&](const Linear2d&) -> std::unique_ptr<Entity> {
                                     auto line = std::make_unique<Line>(lift(startPoint(edge)), lift(endPoint(edge)));
                                     line->setNormal(frame.normal());
                                     return line;
                                 },
                                 [&](const Arc2d& a) -> std::unique_ptr<Entity> {
                                     if (a.isFullCircle())
                                         return std::make_unique<Circle>(lift(a.centre), frame.normal(), a.radius);
                                     // A clockwise arc is made counter-clockwise from its end point to its start point.
                                     const double from = a.sweep > 0.0 ? a.startAngle : a.startAngle + a.sweep;
                                     return std::make_unique<Arc>(lift(a.centre), frame.normal(), a.radius, from,
                                                                  from + std::fabs(a.sweep));
                                 },
                                 [&](const Ellipse2d& given) -> std::unique_ptr<Entity> {
                                     const Ellipse2d e = entityEllipse(given);
                                     return std::make_unique<Ellipse>(lift(e.centre), frame.normal(),
                                                                      frame.toWorld(Vector3d(e.major)), e.ratio,
                                                                      e.startParam, e.startParam + e.uEnd());
                                 }},
                      edge);
}

} // namespace host
