#include "terrain/tools/PointInputs.h"

#include "host/core/Status.h"
#include "host/geometry/Tolerance.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsInput.h"
#include "terrain/core/HostCallsVariables.h"
#include "terrain/interactive/TangentSegmentTool.h"
#include "terrain/plan/PlanIntersections.h"
#include "terrain/tools/SideQueries.h"
#include "terrain/tools/ToolsConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace terrain {

using host::rt::kNormal;

int pointByTwoPicks(Point3& point)
{
    Point3 first;
    if (detail::askPoint(kFirstPickPrompt, "", nullptr, first) != kNormal)
        return 0;
    Point3 second;
    int status = kNormal;
    {
        const detail::SavedVariables style({kAidStyleVariable});
        detail::setShortVariable(kAidStyleVariable, kSecondPickAidStyle);
        status = detail::askPoint(kSecondPickPrompt, "", &first, second);
    }
    if (status != kNormal)
        return 0;
    detail::setPointVariable(kLastPickVariable, second);
    point = second;
    return 1;
}

namespace {

// A side picked on a line or polyline: its ends (world), the foot of the pick on its line and the side's angle in
// the user system, and the unit plan direction (world) from its line towards the pick (zero: picked on the line).
struct PickedSide {
    Point3 start;
    Point3 end;
    Point3 footUser;
    double angle = 0.0;
    host::Vector2d towardsPick;
};

// The pick's status through `status`; nothing when it gave no side (a miss, or an entity with no sides).
std::optional<PickedSide> pickSide(const char* prompt, int& status)
{
    EntityId id;
    Point3 picked;
    status = detail::pickEntity(prompt, id, picked);
    if (status != kNormal)
        return std::nullopt;
    const detail::Drawing drawing;
    const Point3 pick = drawing.toWorld(picked);
    PickedSide side;
    Point3 foot;
    if (nearestSide(id, pick, side.start, side.end) != 1 || footOnLine(pick, side.start, side.end, foot) != 1) {
        detail::printMessage(kNoSideThere);
        return std::nullopt;
    }
    side.footUser = drawing.toUser(foot);
    const Point3 startUser = drawing.toUser(side.start), endUser = drawing.toUser(side.end);
    side.angle = host::Vector2d(endUser.x - startUser.x, endUser.y - startUser.y).angle();
    const host::Point2d pickPlan(pick.x, pick.y), footPlan(foot.x, foot.y);
    if (!host::isEqual(pickPlan, footPlan))
        side.towardsPick = (pickPlan - footPlan).normal();
    return side;
}

void setAids(double angle, const Point3& base, int switches)
{
    detail::setRealVariable(kAidAngleVariable, angle);
    detail::setPointVariable(kAidBaseVariable, Point3(base.x, base.y));
    detail::setShortVariable(kAidSwitchAVariable, switches);
    detail::setShortVariable(kAidSwitchBVariable, switches);
}

// The offset from a side: a typed or measured distance from the side's foot; Enter keeps 0. False when cancelled.
bool askOffset(const PickedSide& side, double& offset)
{
    setAids(side.angle, side.footUser, 1);
    detail::setShortVariable(kAidStyleVariable, kSecondPickAidStyle);
    char prompt[kOffsetPromptBufferSize];
    std::snprintf(prompt, sizeof prompt, "%s%.*f%s", kOffsetPromptPrefix, kOffsetPromptDecimals, 0.0,
                  kOffsetPromptSuffix);
    offset = 0.0;
    const int status = detail::askDistance(prompt, side.footUser, offset);
    if (status != kNormal)
        offset = 0.0;
    return status == kNormal || status == host::rt::kNone;
}

// Sides whose directions differ by less than the tolerance, either way round, are parallel.
bool parallel(double a1, double a2)
{
    const double turn = host::normalizeAngle(a1 - a2);
    return std::min({turn, std::fabs(turn - host::kPi), host::kTwoPi - turn}) < kParallelTolerance;
}

// The side's line moved by the offset towards the pick, in plan; nothing when it must move but the pick lay on the
// line (which side is meant is unknown).
std::optional<std::pair<Point3, Point3>> movedLine(const PickedSide& side, double offset)
{
    if (offset != 0.0 && side.towardsPick == host::Vector2d())
        return std::nullopt;
    const host::Vector2d by = side.towardsPick * offset;
    return std::make_pair(Point3(side.start.x + by.x, side.start.y + by.y),
                          Point3(side.end.x + by.x, side.end.y + by.y));
}

// What offsetIntersectionPoint leaves at every exit: the aids' angle, base, spacing and style as they were, both
// switches off and the snap mask for the next pick.
class OffsetAidsRestored {
public:
    ~OffsetAidsRestored()
    {
        detail::setShortVariable(kAidSwitchAVariable, 0);
        detail::setShortVariable(kAidSwitchBVariable, 0);
        detail::setShortVariable(kSnapMaskVariable, kOffsetSnapMask);
    }

private:
    detail::SavedVariables saved_{{kAidAngleVariable, kAidBaseVariable, kAidSpacingVariable, kAidStyleVariable}};
};

} // namespace

int offsetIntersectionPoint(Point3& point)
{
    const OffsetAidsRestored restored;
    detail::setShortVariable(kAidSwitchBVariable, 0);
    detail::setShortVariable(kAidSwitchAVariable, 0);
    detail::setShortVariable(kSnapMaskVariable, kOffsetSnapMask);

    int status = kNormal;
    const std::optional<PickedSide> first = pickSide(kFirstSidePrompt, status);
    if (!first)
        return 0;
    detail::setPointVariable(kAidSpacingVariable, Point3(kOffsetSnapSpacing, kOffsetSnapSpacing));
    detail::setShortVariable(kSnapMaskVariable, 0);
    double d1 = 0.0;
    if (!askOffset(*first, d1))
        return 0;

    setAids(0.0, first->footUser, 0);
    detail::setShortVariable(kSnapMaskVariable, kOffsetSnapMask);
    const std::optional<PickedSide> second = pickSide(kSecondSidePrompt, status);
    if (status == host::rt::kNone || status == host::rt::kError) {
        // No second side: a point on the grid of offsets from the first side.
        setAids(first->angle, first->footUser, 1);
        detail::setPointVariable(kAidSpacingVariable, Point3(kOffsetSnapSpacing, d1));
        Point3 gridPoint;
        if (detail::askPoint(kGridPointPrompt, "", nullptr, gridPoint) != kNormal)
            return 0;
        point = Point3(gridPoint.x, gridPoint.y, 0.0);
        return 1;
    }
    if (!second)
        return 0;
    if (parallel(first->angle, second->angle)) {
        detail::printMessage(kSidesParallel);
        return 0;
    }
    double d2 = 0.0;
    if (!askOffset(*second, d2))
        return 0;

    const auto line1 = movedLine(*first, d1);
    const auto line2 = movedLine(*second, d2);
    if (!line1 || !line2) {
        detail::printMessage(kPickBesideTheSide);
        return 0;
    }
    Point3 meeting;
    if (linesMeet(line1->first, line1->second, line2->first, line2->second, meeting) != 1)
        return 0;
    point = detail::Drawing().toUser(Point3(meeting.x, meeting.y, 0.0));
    return 1;
}

int tangentSegmentInput(const Point3& start, double direction, Point3& end, double& bulge)
{
    const detail::Drawing drawing;
    const host::Vector3d along =
        drawing.directionToWorld(host::Vector3d(std::cos(direction), std::sin(direction), 0.0));
    TangentSegmentTool tool(std::atan2(along.y, along.x), drawing.toWorld(start), 1);
    if (tool.run() != host::drag::kNormal)
        return 0;
    detail::eraseEntity(drawing, tool.resultId());
    end = tool.cursor();
    bulge = tool.bulge();
    return 1;
}

} // namespace terrain
