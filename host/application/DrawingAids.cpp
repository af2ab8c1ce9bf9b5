#include "host/application/DrawingAids.h"

#include <cmath>

namespace host {
namespace {

bool switchedOn(const SystemVariables& variables, const char* name)
{
    VariableValue value;
    return variables.get(name, value) && value.shortValue != 0;
}

// The nearest multiple of spacing; spacings that are not positive (or not finite) leave the value.
double roundToSpacing(double value, double spacing)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return value;
    return std::round(value / spacing) * spacing;
}

} // namespace

DrawingAids DrawingAids::fromVariables(const SystemVariables& variables)
{
    DrawingAids aids;
    aids.snap = switchedOn(variables, "SNAPMODE");
    aids.ortho = switchedOn(variables, "ORTHOMODE");
    VariableValue value;
    if (variables.get("SNAPANG", value))
        aids.angle = value.real;
    if (variables.get("SNAPBASE", value))
        aids.base = {value.point.x, value.point.y};
    if (variables.get("SNAPUNIT", value))
        aids.spacing = {value.point.x, value.point.y};
    return aids;
}

Point3d DrawingAids::apply(const Point3d& point, const Point3d* rubberBase) const
{
    const Vector2d along = Vector2d::fromAngle(angle);
    const Vector2d across = along.perpendicular();
    Point2d p(point.x, point.y);
    if (snap) {
        const Vector2d offset = p - base;
        p = base + along * roundToSpacing(dot(offset, along), spacing.x) +
            across * roundToSpacing(dot(offset, across), spacing.y);
    }
    if (ortho && rubberBase != nullptr) {
        const Point2d from(rubberBase->x, rubberBase->y);
        const Vector2d offset = p - from;
        const double u = dot(offset, along);
        const double v = dot(offset, across);
        p = std::fabs(u) >= std::fabs(v) ? from + along * u : from + across * v;
    }
    return {p.x, p.y, point.z};
}

} // namespace host
