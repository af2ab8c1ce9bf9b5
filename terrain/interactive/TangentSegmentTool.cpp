#include "terrain/interactive/TangentSegmentTool.h"

#include "host/geometry/ArcConstruction.h"
#include "host/geometry/Tolerance.h"
#include "terrain/interactive/InteractiveConstants.h"

#include <cmath>

namespace terrain {

namespace {

host::Point2d plan(const Point3& p) { return {p.x, p.y}; }

// The angle of a direction in (-pi, pi].
double directionAngle(const host::Vector2d& v)
{
    const double angle = std::atan2(v.y, v.x);
    return angle <= -host::kPi ? host::kPi : angle;
}

} // namespace

TangentSegmentTool::TangentSegmentTool(double tangentIn, const Point3& start, int allowBehind)
    : start_(start), tangentIn_(tangentIn), allowBehind_(allowBehind), cursor_(start),
      tangentOut_(directionAngle(host::Vector2d::fromAngle(tangentIn)))
{
    setPrompt(kTangentEndPrompt);
    setRefusal(kTangentRefusal);
    setInputControls(kToolInputControls);
    makePlaceholder();
}

void TangentSegmentTool::makePlaceholder()
{
    polyline_ = std::make_unique<host::LightweightPolyline>();
    polyline_->addVertexAt(0, plan(start_));
    polyline_->addVertexAt(1, {start_.x + kPlaceholderOffset, start_.y});
}

int TangentSegmentTool::run()
{
    makePlaceholder();
    lastSample_.reset();
    return dragAndAppend(resultId_);
}

int TangentSegmentTool::sampler()
{
    host::Point3d sample;
    const int status = acquirePoint(sample, toHost(start_));
    if (status != host::drag::kNormal)
        return status;
    cursor_ = fromHost(sample);
    if (lastSample_ && host::isEqual(sample, toHost(*lastSample_)))
        return host::drag::kNoChange;
    lastSample_ = cursor_;
    return status;
}

bool TangentSegmentTool::update()
{
    const host::TangentArc segment = host::tangentArc(plan(start_), tangentIn_, plan(cursor_));
    switch (segment.kind) {
    case host::TangentArcCase::ZeroLength:
        return false;
    case host::TangentArcCase::Behind:
        if (allowBehind_ == 0) {
            valid_ = 0;
            return false;
        }
        break;
    default:
        break;
    }
    valid_ = 1;
    bulge_ = segment.bulge;
    tangentOut_ = directionAngle(segment.endDirection);
    polyline_->setBulgeAt(0, bulge_);
    polyline_->setBulgeAt(1, 0.0);
    polyline_->setPointAt(1, plan(cursor_));
    return true;
}

} // namespace terrain
