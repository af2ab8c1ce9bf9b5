#include "terrain/interactive/ThreePointArcTool.h"

#include "host/geometry/ArcConstruction.h"
#include "host/geometry/Tolerance.h"
#include "terrain/interactive/InteractiveConstants.h"

namespace terrain {

namespace {
host::Point2d plan(const Point3& p) { return {p.x, p.y}; }
} // namespace

ThreePointArcTool::ThreePointArcTool(const Point3& p1, const Point3& p2) : p1_(p1), p2_(p2), p3_(p2)
{
    setPrompt(kArcEndPrompt);
    setRefusal(kArcRefusal);
    setInputControls(kToolInputControls);
}

int ThreePointArcTool::run()
{
    arc_ = std::make_unique<host::Arc>();
    return dragAndAppend(arcId_);
}

int ThreePointArcTool::sampler()
{
    host::Point3d sample;
    const int status = acquirePoint(sample);
    if (status != host::drag::kNormal)
        return status; // no point came: the third point stays where it was
    if (host::isEqual(sample, toHost(p3_)))
        return host::drag::kNoChange;
    p3_ = fromHost(sample);
    return status;
}

bool ThreePointArcTool::update()
{
    const host::ThreePointArc made = host::arcThroughPoints(plan(p1_), plan(p2_), plan(p3_));
    if (made.kind != host::ThreePointCase::Arc)
        return false;
    const host::Arc2d& a = made.arc;
    // The entity runs counter-clockwise: a clockwise arc starts at its end.
    const double first = a.sweep > 0.0 ? a.startAngle : a.startAngle + a.sweep;
    arc_->setCenter({a.centre.x, a.centre.y, 0.0});
    arc_->setRadius(a.radius);
    arc_->setNormal(host::Vector3d::zAxis());
    arc_->setStartAngle(first);
    arc_->setEndAngle(first + std::fabs(a.sweep));
    bulge_ = made.bulge;
    return true;
}

} // namespace terrain
