#include "terrain/tools/PolylineDrawing.h"

#include "host/core/Status.h"
#include "host/geometry/Tolerance.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsInput.h"
#include "terrain/core/HostCallsVariables.h"
#include "terrain/core/Results.h"
#include "terrain/curves/PolylineMakers.h"
#include "terrain/interactive/ThreePointArcTool.h"
#include "terrain/tools/PointInputs.h"
#include "terrain/tools/RepeatedSteps.h"
#include "terrain/tools/SquareClosing.h"
#include "terrain/tools/ToolsConstants.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace terrain {

namespace {

using host::rt::kCancel;
using host::rt::kError;
using host::rt::kKeyword;
using host::rt::kNormal;

enum class Role { TwoPicks, OffsetPoint, SquareMode, Arc, Steps, Undo, Close, Unknown };

Role roleOf(const std::string& keyword)
{
    const std::pair<const char*, Role> roles[] = {{kKeywordTwoPicks, Role::TwoPicks},
                                                  {kKeywordOffsetPoint, Role::OffsetPoint},
                                                  {kKeywordSquareMode, Role::SquareMode},
                                                  {kKeywordArc, Role::Arc},
                                                  {kKeywordSteps, Role::Steps},
                                                  {kKeywordUndo, Role::Undo},
                                                  {kKeywordClose, Role::Close}};
    for (const auto& [text, role] : roles)
        if (keyword == text)
            return role;
    return Role::Unknown;
}

const std::string kPointKeywords = std::string(kKeywordTwoPicks) + ' ' + kKeywordOffsetPoint;
const std::string kAllKeywords = kPointKeywords + ' ' + kKeywordSquareMode + ' ' + kKeywordArc + ' ' + kKeywordSteps +
                                 ' ' + kKeywordUndo + ' ' + kKeywordClose;

host::Point2d plan(const Point3& p) { return {p.x, p.y}; }

// One call of drawPolyline or drawSquaredPolyline.
class PolylineSession {
public:
    explicit PolylineSession(bool squared) : squared_(squared), squareMode_(squared) {}
    std::optional<EntityId> run();

private:
    std::optional<Point3> firstPoint();
    int askNextPoint(Point3& user);
    // A point from the sub-procedure of a point keyword (user coordinates); false when it gave none.
    bool subProcedurePoint(Role role, Point3& user) const;
    // False (and said) when the vertex is on the last one in plan.
    bool addVertex(const Point3& world, double bulge);
    void addArc();
    void addSteps();
    void undo();
    std::optional<EntityId> close();
    std::optional<EntityId> end(int status);
    void refresh();
    void erasePreview();

    const detail::Drawing drawing_;
    const bool squared_;
    bool squareMode_;
    std::vector<Point3> vertices_; // world
    std::vector<double> bulges_;   // one per segment: vertices - 1
    EntityId preview_;
    double step_ = kDefaultStep;
};

std::optional<EntityId> PolylineSession::run()
{
    const std::optional<Point3> first = firstPoint();
    if (!first)
        return std::nullopt;
    vertices_.push_back(drawing_.toWorld(*first));
    for (;;) {
        Point3 user;
        const int status = askNextPoint(user);
        if (status == kNormal) {
            addVertex(drawing_.toWorld(user), 0.0);
            continue;
        }
        if (status != kKeyword)
            return end(status);
        const Role role = roleOf(detail::typedKeyword());
        switch (role) {
        case Role::TwoPicks:
        case Role::OffsetPoint:
            if (subProcedurePoint(role, user))
                addVertex(drawing_.toWorld(user), 0.0);
            break;
        case Role::SquareMode:
            squareMode_ = !squareMode_;
            detail::printMessage(squareMode_ ? kSquareModeOn : kSquareModeOff);
            break;
        case Role::Arc:
            addArc();
            break;
        case Role::Steps:
            addSteps();
            break;
        case Role::Undo:
            undo();
            break;
        case Role::Close:
            if (vertices_.size() >= 3)
                return close();
            detail::printMessage(kCloseNeedsThree);
            break;
        case Role::Unknown:
            break;
        }
    }
}

std::optional<Point3> PolylineSession::firstPoint()
{
    Point3 user;
    const int status = detail::askPoint(kFirstPointPrompt, kPointKeywords, nullptr, user);
    if (status == kNormal)
        return user;
    if (status == kKeyword && subProcedurePoint(roleOf(detail::typedKeyword()), user))
        return user;
    return std::nullopt;
}

int PolylineSession::askNextPoint(Point3& user)
{
    const Point3 base = drawing_.toUser(vertices_.back());
    if (!squareMode_ || vertices_.size() < 2)
        return detail::askPoint(kNextPointPrompt, kAllKeywords, &base, user);
    // Ortho square to the last side, from the last vertex, for this one point.
    const detail::SavedVariables saved({kAidBaseVariable, kAidAngleVariable, kAidSwitchAVariable, kSnapMaskVariable});
    const Point3 before = drawing_.toUser(vertices_[vertices_.size() - 2]);
    detail::setShortVariable(kAidSwitchAVariable, 1);
    detail::setShortVariable(kSnapMaskVariable, 0);
    detail::setRealVariable(kAidAngleVariable,
                            host::normalizeAngle((plan(base) - plan(before)).angle() + host::kPi / 2.0));
    detail::setPointVariable(kAidBaseVariable, Point3(base.x, base.y));
    return detail::askPoint(kNextPointPrompt, kAllKeywords, &base, user);
}

bool PolylineSession::subProcedurePoint(Role role, Point3& user) const
{
    if (role == Role::TwoPicks)
        return pointByTwoPicks(user) == 1;
    if (role == Role::OffsetPoint)
        return offsetIntersectionPoint(user) == 1;
    return false;
}

bool PolylineSession::addVertex(const Point3& world, double bulge)
{
    if (!vertices_.empty() && host::isEqual(plan(world), plan(vertices_.back()))) {
        detail::printMessage(kPointOnLastVertex);
        return false;
    }
    vertices_.push_back(world);
    bulges_.push_back(bulge);
    refresh();
    return true;
}

void PolylineSession::addArc()
{
    const Point3 last = vertices_.back();
    const Point3 lastUser = drawing_.toUser(last);
    Point3 second;
    for (;;) {
        Point3 user;
        const int status = detail::askPoint(kArcSecondPointPrompt, kPointKeywords, &lastUser, user);
        if (status == kCancel || status == kError)
            return;
        const bool given =
            status == kNormal || (status == kKeyword && subProcedurePoint(roleOf(detail::typedKeyword()), user));
        if (!given)
            continue; // Enter, or a sub-procedure that gave no point: ask again
        second = drawing_.toWorld(user);
        if (!host::isEqual(plan(second), plan(last)))
            break;
        detail::printMessage(kPointOnLastVertex);
    }
    ThreePointArcTool tool(Point3(last.x, last.y), Point3(second.x, second.y));
    if (tool.run() != host::drag::kNormal)
        return;
    detail::eraseEntity(drawing_, tool.arcId());
    addVertex(tool.thirdPoint(), tool.bulge());
}

void PolylineSession::addSteps()
{
    if (vertices_.size() < 2) {
        detail::printMessage(kStepsNeedASide);
        return;
    }
    char prompt[256];
    std::snprintf(prompt, sizeof prompt, kStepsPromptFormat, step_);
    std::string text;
    if (detail::askText(prompt, text) != kNormal)
        return;
    const detail::StepsRequest request = detail::readSteps(text, kStepsSeparator, kMaximumSteps);
    switch (request.reading) {
    case detail::StepsReading::Taken:
        break;
    case detail::StepsReading::NotANumber:
        detail::printMessage(kStepsNotANumber);
        return;
    case detail::StepsReading::ZeroStep:
        detail::printMessage(kStepIsZero);
        return;
    case detail::StepsReading::TooMany: {
        char message[256];
        std::snprintf(message, sizeof message, kTooManySteps, kMaximumSteps);
        detail::printMessage(message);
        return;
    }
    }
    const host::Point2d last = plan(vertices_.back());
    const host::Vector2d side = last - plan(vertices_[vertices_.size() - 2]);
    if (host::isEqual(last, last - side)) {
        detail::printMessage(kLastSideHasNoDirection);
        return;
    }
    if (request.step)
        step_ = *request.step;
    const host::Vector2d direction = side.normal();
    for (int i = 1; i <= request.count; ++i) {
        const host::Point2d next = last + direction * (step_ * i);
        vertices_.emplace_back(next.x, next.y, 0.0);
        bulges_.push_back(0.0);
    }
    refresh();
}

void PolylineSession::undo()
{
    if (vertices_.size() < 2) {
        detail::printMessage(kNothingToUndo);
        return;
    }
    vertices_.pop_back();
    bulges_.pop_back();
    refresh();
}

std::optional<EntityId> PolylineSession::close()
{
    erasePreview();
    std::vector<Point3> vertices = vertices_;
    std::vector<double> bulges = bulges_;
    if (squared_ && squareMode_) {
        bulges.resize(vertices.size(), 0.0);
        detail::closeSquare(vertices, bulges);
    } else {
        bulges.push_back(0.0);
        if (!host::isEqual(toHost(vertices.back()), toHost(vertices.front()))) {
            vertices.push_back(vertices.front());
            bulges.push_back(0.0);
        }
    }
    PointArray points;
    DoubleArray bulgeList;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points.append(vertices[i]);
        bulgeList.append(bulges[i]);
    }
    const EntityId id = makeClosedPolyline(points, bulgeList);
    return id.isNull() ? std::nullopt : std::optional<EntityId>(id);
}

std::optional<EntityId> PolylineSession::end(int status)
{
    // Cancel takes back what was drawn; Enter (or a failing input) keeps it.
    if (status == kCancel)
        erasePreview();
    return preview_.isNull() ? std::nullopt : std::optional<EntityId>(preview_);
}

void PolylineSession::refresh()
{
    erasePreview();
    if (vertices_.size() < 2)
        return; // a single vertex is no polyline
    PointArray points;
    DoubleArray bulges;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        points.append(vertices_[i]);
        bulges.append(i < bulges_.size() ? bulges_[i] : 0.0);
    }
    preview_ = makePolyline(points, bulges);
}

void PolylineSession::erasePreview()
{
    if (!preview_.isNull())
        detail::eraseEntity(drawing_, preview_);
    preview_ = EntityId();
}

int drawWith(bool squared, EntityId& id)
{
    const std::optional<EntityId> made = PolylineSession(squared).run();
    return detail::deliver(made, id);
}

} // namespace

int drawPolyline(EntityId& id) { return drawWith(false, id); }

int drawSquaredPolyline(EntityId& id) { return drawWith(true, id); }

} // namespace terrain
