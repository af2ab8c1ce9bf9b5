#include "host/application/DragTool.h"

#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/geometry/Tolerance.h"

#include <utility>

namespace host {
namespace {

// The drag's status for an interactive call's.
int dragStatus(int inputStatus)
{
    constexpr std::pair<int, int> kStatuses[] = {{rt::kNormal, drag::kNormal},
                                                 {rt::kKeyword, drag::kKeyword},
                                                 {rt::kCancel, drag::kCancel},
                                                 {rt::kNone, drag::kNone}};
    for (const auto& [input, dragged] : kStatuses)
        if (input == inputStatus)
            return dragged;
    return drag::kError;
}

} // namespace

int DragTool::drag()
{
    Application& app = application();
    app.commandLine().print(prompt_);
    keyword_.clear();
    bool following = false; // the preview follows the last sample that changed
    for (;;) {
        accepted_ = false;
        const int status = sampler();
        if (status != drag::kNormal && status != drag::kNoChange)
            return end(status);
        if (status == drag::kNormal) {
            following = update();
            if (following)
                app.dragObservers().previewChanged(preview(), cursor_, hasBase_ ? &base_ : nullptr);
        }
        if (accepted_) {
            if (following)
                return end(drag::kNormal);
            refuse();
        }
    }
}

ErrorStatus DragTool::append(ObjectId& id) const
{
    std::unique_ptr<Entity> copy = preview().clone();
    return appendToModelSpace(application().workingDatabase(), copy, id);
}

int DragTool::dragAndAppend(ObjectId& id)
{
    id = ObjectId();
    const int status = drag();
    if (status != drag::kNormal)
        return status;
    return append(id) == ErrorStatus::eOk ? status : drag::kError;
}

int DragTool::acquirePoint(Point3d& point) { return acquire(point, nullptr); }

int DragTool::acquirePoint(Point3d& point, const Point3d& base) { return acquire(point, &base); }

int DragTool::acquire(Point3d& point, const Point3d* base)
{
    Application& app = application();
    const CoordinateSystems& cs = app.coordinates();
    hasBase_ = base != nullptr;
    if (base != nullptr)
        base_ = *base;
    const Point3d userBase = base != nullptr ? cs.fromWorld(*base, CoordSpace::User) : Point3d();
    for (;;) {
        const int flags = ((controls_ & kDragNoNull) != 0 ? kInputNoNull : 0) |
                          ((controls_ & kDragAnyKeyword) != 0 ? kInputArbitrary : 0);
        app.input().prepareInput(flags, keywords_);
        Point3d user;
        bool accepted = false;
        const int status = app.input().sampleCursor(base != nullptr ? &userBase : nullptr, user, accepted);
        if (status == rt::kKeyword) {
            char buffer[kKeywordBufferSize];
            if (app.input().getKeyword(buffer) == rt::kNormal)
                keyword_ = buffer;
        }
        if (status != rt::kNormal)
            return dragStatus(status);
        if ((controls_ & kDragPlanPoints) != 0)
            user.z = 0.0;
        const Point3d world = cs.toWorld(user, CoordSpace::User);
        if ((controls_ & kDragNotOnBase) != 0 && base != nullptr && isEqual(world, *base)) {
            if (accepted)
                refuse();
            continue;
        }
        point = world;
        cursor_ = world;
        accepted_ = accepted;
        return drag::kNormal;
    }
}

void DragTool::refuse() const
{
    CommandLine& line = application().commandLine();
    line.print(refusal_);
    line.print(prompt_);
}

int DragTool::end(int status) const
{
    application().commandLine().print("\n");
    application().dragObservers().dragEnded(status);
    return status;
}

} // namespace host
