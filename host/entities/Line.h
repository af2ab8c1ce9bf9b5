/*
 * A line entity holds two world endpoints and a normal that defaults to the z axis. Its setters
 * pass new values through assignInRange and assignNormal, and checkGeometry returns the first
 * failure among the endpoints' range and the normal. Extents and transforms are computed in
 * Line.cpp.
 */
#pragma once
// A straight line segment between two world points.

#include "host/entities/Curve.h"

namespace host {

class Line : public Curve {
public:
    Line() = default;
    // Endpoints given here are stored directly, without the range check the setters apply;
    // checkGeometry reports them afterwards.
    Line(const Point3d& start, const Point3d& end) : start_(start), end_(end) {}
    const char* typeName() const override { return "LINE"; }

    const Point3d& startPoint() const { return start_; }
    ErrorStatus setStartPoint(const Point3d& p) { return assignInRange(start_, p); }
    const Point3d& endPoint() const { return end_; }
    ErrorStatus setEndPoint(const Point3d& p) { return assignInRange(end_, p); }
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& n) { return assignNormal(normal_, n); }

    ErrorStatus checkGeometry() const override
    {
        return firstFailure({checkInRange(start_, end_), normalStatus(normal_)});
    }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<Line>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

protected:
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    ErrorStatus applyTransform(const Matrix3d& transform) override;
    std::optional<SpaceCurve> buildSpaceCurve() const override;
    std::optional<Composite2d> buildPlanDirectly() const override;

private:
    Point3d start_;
    Point3d end_;
    Vector3d normal_ = Vector3d::zAxis();
};

} // namespace host
