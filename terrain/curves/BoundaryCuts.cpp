#include "terrain/core/Results.h"
#include "terrain/curves/BoundaryTrim.h"
#include "terrain/curves/CurveConstants.h"
#include "terrain/curves/TrimSource.h"

namespace terrain {

using detail::Drawing;
using detail::EntityKind;
using detail::Run;

namespace {

// What is left of a line or an arc: its one outside run; of several, the one at the end that lies outside while the
// other end is inside. Nothing is left when no run is outside; a curve whose both ends lie outside and whose outside
// is in several runs stays as it is (one curve cannot hold them).
int cutCurve(const Drawing& drawing, const host::PreparedComposite& boundary, EntityId id)
{
    const std::optional<detail::TrimSource> source = detail::trimSource(drawing, id);
    if (!source || (source->kind != EntityKind::Line && source->kind != EntityKind::Arc))
        return 0;
    const std::vector<Run> runs = detail::runsOf(*source, boundary, false);
    std::vector<const Run*> outside;
    for (const Run& run : runs)
        if (!run.kept)
            outside.push_back(&run);
    if (outside.empty())
        return detail::succeeded(detail::eraseEntity(drawing, id));
    const Run* left = outside.size() == 1                      ? outside.front()
                      : runs.front().kept && !runs.back().kept ? &runs.back()
                      : !runs.front().kept && runs.back().kept ? &runs.front()
                                                               : nullptr;
    if (left == nullptr)
        return 1;
    const double end = source->plan.endParam();
    const auto endAt = [&](const host::CutPoint& at, double unchanged) {
        return at.param == unchanged ? std::nullopt : std::optional<Point3>(detail::liftedPoint(*source, at));
    };
    return detail::succeeded(detail::setCurveEnds(drawing, id, endAt(left->from, 0.0), endAt(left->to, end)));
}

int cutOne(EntityId boundary, EntityId id, EntityKind kind)
{
    const Drawing drawing;
    const std::optional<detail::PreparedPlan> plan = detail::trimBoundary(drawing, boundary);
    return plan && detail::entityKind(drawing, id) == kind ? cutCurve(drawing, **plan, id) : 0;
}

} // namespace

int cutAwayInside(EntityId boundary, const IdArray& entities)
{
    const Drawing drawing;
    const std::optional<detail::PreparedPlan> plan = detail::trimBoundary(drawing, boundary);
    if (!plan)
        return 0;
    detail::StatusProgress progress(kTrimProgressLabel, entities.count());
    for (int i = 0; i < entities.count(); ++i) {
        progress.set(i);
        const EntityKind kind = detail::entityKind(drawing, entities[i]);
        if (kind == EntityKind::Line || kind == EntityKind::Arc)
            cutCurve(drawing, **plan, entities[i]);
    }
    return 1;
}

int cutLineInside(EntityId boundary, EntityId line) { return cutOne(boundary, line, EntityKind::Line); }

int cutArcInside(EntityId boundary, EntityId arc) { return cutOne(boundary, arc, EntityKind::Arc); }

} // namespace terrain
