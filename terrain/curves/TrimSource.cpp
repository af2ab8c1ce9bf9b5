/*
 * Cuts one entity (line, arc, circle, 2D or 3D polyline) by a closed boundary and appends the
 * parts that lie inside or along it. trimBoundary vets and prepares the boundary; trimSource reads
 * the entity into an XY plan plus the vertices and elevation that restore heights and widths.
 * runsOf merges the host's cut pieces into alternating kept and outside runs, and copyKept either
 * copies the entity whole or appends each kept run through appendPiece. The boundary verdict is
 * cached in function statics, keyed on the prepared plan object.
 */
#include "terrain/curves/TrimSource.h"

#include "host/entities/CircularCurve.h"
#include "host/entities/Line.h"
#include "host/geometry/CompositePart.h"
#include "host/geometry/Tolerance.h"
#include "terrain/core/InsideTest.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;

namespace {

bool isChainOfLinesAndArcs(const host::Composite2d& c)
{
    // Only ellipse segments are rejected here; a circular arc seen at a slant projects to one.
    return std::none_of(c.segments().begin(), c.segments().end(),
                        [](const host::Curve2d& s) { return std::holds_alternative<host::Ellipse2d>(s); });
}

// A boundary that encloses nothing (a line walked there and back, a point) has no inside to cut to: its area
// over its length, the region's mean width, is within the point tolerance of zero.
bool enclosesArea(const host::Composite2d& c)
{
    // A zero-length boundary gives 0/0, a NaN that fails the comparison below, so it is refused
    // too; a 10 by 10 square gives 100 / 40 = 2.5.
    const double width = std::fabs(c.signedArea()) / c.length();
    // The tolerance grows with the coordinates' magnitude, so a boundary at survey coordinates is
    // judged on the same footing as one near the origin.
    return width > host::globalTolerance().pointTolerance(host::coordinateMagnitude(c.startPoint()));
}

// The services cut entity after entity with one boundary, whose prepared plan its entity keeps: it is judged once
// (the module runs on the host's one thread).
bool usableBoundaryJudgedOnce(const PreparedPlan& plan)
{
    // A weak pointer keeps no plan alive; an edited boundary yields a new plan object, which fails
    // this comparison and is judged again.
    static std::weak_ptr<const host::PreparedComposite> judged;
    static bool usable = false;
    if (judged.lock() != plan) {
        usable = isChainOfLinesAndArcs(plan->composite()) && enclosesArea(plan->composite());
        judged = plan;
    }
    return usable;
}

double lerp(double a, double b, double f) { return a + (b - a) * f; }

// The start and end width at fractions f0 and f1 of the source's segment i.
std::pair<double, double> widthsAt(const TrimSource& source, int i, double f0, double f1)
{
    // An index past the vertices (such as a line's single segment when its vertices hold no
    // widths) gives zero widths.
    if (static_cast<size_t>(i) >= source.vertices.size())
        return {0.0, 0.0};
    const PolylineVertex& v = source.vertices[static_cast<size_t>(i)];
    return {lerp(v.startWidth, v.endWidth, f0), lerp(v.startWidth, v.endWidth, f1)};
}

} // namespace

std::optional<PreparedPlan> trimBoundary(const Drawing& drawing, EntityId boundary)
{
    // An unreadable boundary and an open one are both refused.
    const std::optional<bool> closed = isClosedCurve(drawing, boundary);
    if (!closed || !*closed)
        return std::nullopt;
    std::optional<PreparedPlan> plan = insideTestPlan(drawing, boundary);
    if (!plan || !usableBoundaryJudgedOnce(*plan))
        return std::nullopt;
    return plan;
}

std::optional<TrimSource> trimSource(const Drawing& drawing, EntityId id)
{
    TrimSource source;
    source.id = id;
    source.kind = entityKind(drawing, id);
    switch (source.kind) {
    case EntityKind::Other:
        return std::nullopt;
    case EntityKind::Line: {
        ObjectPtr<host::Line> line;
        if (openAs(drawing, id, line) != ErrorStatus::eOk)
            return std::nullopt;
        // A line keeps its two end points so that liftedPoint can interpolate heights along it.
        source.vertices = {{fromHost(line->startPoint())}, {fromHost(line->endPoint())}};
        break;
    }
    case EntityKind::Arc:
    case EntityKind::Circle: {
        ObjectPtr<host::CircularCurve> curve;
        if (openAs(drawing, id, curve) != ErrorStatus::eOk)
            return std::nullopt;
        // Arcs and circles carry no vertices; their pieces all lie at the centre's height.
        source.elevation = curve->center().z;
        break;
    }
    case EntityKind::Polyline:
    case EntityKind::Polyline3d: {
        std::optional<std::vector<PolylineVertex>> vertices = readPolyline(drawing, id);
        if (!vertices || vertices->empty())
            return std::nullopt;
        source.vertices = std::move(*vertices);
        // A 2D polyline lies at one height; for a 3D one this value is not used where liftedPoint
        // interpolates.
        source.elevation = source.vertices.front().position.z;
        break;
    }
    }
    std::optional<host::Composite2d> plan = planOf(drawing, id);
    // An empty plan or one with an ellipse segment cannot be cut into lines and bulges.
    if (!plan || plan->segments().empty() || !isChainOfLinesAndArcs(*plan))
        return std::nullopt;
    source.plan = std::move(*plan);
    return source;
}

std::vector<Run> runsOf(const TrimSource& source, const host::PreparedComposite& boundary, bool joinAcrossStart)
{
    std::vector<Run> runs;
    for (const host::CutPiece& piece :
         host::cutByBoundary(source.plan, boundary, insideTestDirections(), joinAcrossStart)) {
        // Pieces lying along the boundary count as kept.
        const bool kept = piece.side != host::PieceSide::Outside;
        // Neighbouring pieces on the same side merge: inside, along, inside becomes one kept run.
        if (!runs.empty() && runs.back().kept == kept)
            runs.back().to = piece.to;
        else
            runs.push_back({piece.from, piece.to, kept});
    }
    // Joined across the start of a closed source: the last run may now continue the first.
    if (joinAcrossStart && runs.size() > 1 && runs.front().kept == runs.back().kept && source.plan.isClosed()) {
        // On a four-segment closed plan, kept 3 to 4 and kept 0 to 1 become one run starting at 3
        // and passing the start.
        runs.front().from = runs.back().from;
        runs.pop_back();
    }
    return runs;
}

bool keptWhole(const TrimSource& source, const std::vector<Run>& runs)
{
    // The run must start exactly at parameter 0 and end exactly at the end parameter.
    return runs.size() == 1 && runs.front().kept && runs.front().from.param == 0.0 &&
           runs.front().to.param == source.plan.endParam();
}

Point3 liftedPoint(const TrimSource& source, const host::CutPoint& at)
{
    const size_t n = source.vertices.size();
    if ((source.kind != EntityKind::Line && source.kind != EntityKind::Polyline3d) || n < 2)
        return {at.point.x, at.point.y, source.elevation};
    const int segments = source.plan.segmentCount();
    // The parameter's whole part picks the segment and its fraction the place: 2.25 is a quarter
    // along segment 2.
    const int i = host::segmentAt(at.param, segments);
    const double f = std::clamp(at.param - i, 0.0, 1.0);
    // The modulo wraps a closed 3D polyline's last segment back to vertex 0.
    const double z = lerp(source.vertices[static_cast<size_t>(i) % n].position.z,
                          source.vertices[static_cast<size_t>(i + 1) % n].position.z, f);
    return {at.point.x, at.point.y, z};
}

std::optional<EntityId> appendPiece(const Drawing& drawing, const TrimSource& source, const Run& run, bool fromEnd)
{
    if (source.kind == EntityKind::Line) {
        const Point3 a = liftedPoint(source, run.from), b = liftedPoint(source, run.to);
        // Reversing swaps only the end points; the same stretch is drawn.
        return appendLike(drawing, source.id, fromEnd ? newLine(b, a) : newLine(a, b));
    }
    const host::Composite2d& plan = source.plan;
    const host::CompositePart part =
        host::partBetween(plan, run.from.param, run.from.point, run.to.param, run.to.point);
    if (source.kind == EntityKind::Polyline3d) {
        std::vector<Point3> points;
        for (size_t k = 0; k < part.vertices.size(); ++k)
            points.push_back(liftedPoint(source, {part.params[k], part.vertices[k]}));
        return appendLike(drawing, source.id, newPolyline3d(points));
    }
    NewPolyline piece;
    piece.vertices = part.vertices;
    piece.bulges = part.bulges;
    piece.elevation = source.elevation;
    if (source.kind == EntityKind::Polyline) {
        for (size_t k = 0; k + 1 < part.params.size(); ++k) {
            // A piece that runs through the start of a closed polyline passes its end parameter first.
            const double p0 = part.params[k + 1] < part.params[k] ? 0.0 : part.params[k];
            const double p1 = part.params[k + 1];
            // The midpoint keeps a step ending on a vertex in its own segment: 1.2 to 2.0 gives
            // segment 1, fractions 0.2 and 1.0.
            const int i = host::segmentAt(0.5 * (p0 + p1), plan.segmentCount());
            piece.widths.push_back(widthsAt(source, i, p0 - i, p1 - i));
        }
        // The piece's last vertex starts no segment, so its widths are zero.
        piece.widths.emplace_back(0.0, 0.0);
    }
    return appendLike(drawing, source.id, newPolyline(drawing, piece));
}

std::vector<EntityId> appendKeptRuns(const Drawing& drawing, const TrimSource& source, const std::vector<Run>& runs)
{
    std::vector<Run> kept;
    for (const Run& run : runs)
        if (run.kept)
            kept.push_back(run);
    const double end = source.plan.endParam();
    // With kept runs at both ends of a line, the later one is drawn from the line's end point back
    // to where it was cut.
    const bool lastFromEnd = source.kind == EntityKind::Line && kept.size() >= 2 && kept.front().from.param == 0.0 &&
                             kept.back().to.param == end;
    std::vector<EntityId> made;
    for (size_t k = 0; k < kept.size(); ++k)
        if (const std::optional<EntityId> id =
                appendPiece(drawing, source, kept[k], lastFromEnd && k + 1 == kept.size()))
            made.push_back(*id);
    return made;
}

std::vector<EntityId> copyKept(const Drawing& drawing, const TrimSource& source,
                               const host::PreparedComposite& boundary, bool joinAcrossStart)
{
    const std::vector<Run> runs = runsOf(source, boundary, joinAcrossStart);
    if (!keptWhole(source, runs))
        return appendKeptRuns(drawing, source, runs);
    // Copying keeps every property of the source instead of rebuilding it from its plan.
    const std::optional<EntityId> copy = appendCopy(drawing, source.id);
    return copy ? std::vector<EntityId>{*copy} : std::vector<EntityId>{};
}

} // namespace terrain::detail
