/*
 * Helpers for services that cut entities. They provide a kind test over lines, arcs, circles and
 * the polyline kinds, and new lines and 3D polylines built in memory. Appends either take another
 * entity's common properties or copy it whole. Other calls give lines and arcs new ends, test
 * whether a curve is closed, and drive a progress meter. Entities are opened through openAs and
 * released at the end of their ObjectPtr's scope.
 */
#include "terrain/core/HostCallsPieces.h"

#include "host/application/Application.h"
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

EntityKind entityKind(const Drawing& drawing, EntityId id)
{
    // The kinds a drawing holds most come first (each test that fails costs a walk of the class tree); no kind here
    // derives from another.
    static constexpr EntityKind kinds[] = {EntityKind::Polyline,   EntityKind::Line, EntityKind::Polyline,
                                           EntityKind::Polyline3d, EntityKind::Arc,  EntityKind::Circle};
    // whichKindOf answers the position of the matching type in its list, or a negative number for
    // none. kinds must keep the same order, so positions 0 and 2 both map to Polyline.
    const int which = drawing.database()
                          .whichKindOf<host::LightweightPolyline, host::Line, host::Polyline2d, host::Polyline3d,
                                       host::Arc, host::Circle>(id);
    return which < 0 ? EntityKind::Other : kinds[which];
}

std::unique_ptr<host::Entity> newLine(const Point3& start, const Point3& end)
{
    return std::make_unique<host::Line>(toHost(start), toHost(end));
}

std::unique_ptr<host::Entity> newPolyline3d(const std::vector<Point3>& vertices)
{
    auto polyline = std::make_unique<host::Polyline3d>();
    for (const Point3& p : vertices) {
        auto vertex = std::make_unique<host::Vertex3d>(toHost(p));
        host::ObjectId ignored;
        // The vertex's id is not used while the polyline is still only in memory.
        polyline->appendVertex(vertex, ignored);
    }
    return polyline;
}

std::optional<EntityId> appendLike(const Drawing& drawing, EntityId source, std::unique_ptr<host::Entity> entity)
{
    // A null entity, such as a polyline newPolyline could not build, appends nothing.
    if (!entity)
        return std::nullopt;
    {
        // The braces end the source's opening before the append, so the source is not held open
        // while model space takes the entity.
        ObjectPtr<host::Entity> from;
        if (openAs(drawing, source, from) != ErrorStatus::eOk || entity->setPropertiesFrom(*from) != ErrorStatus::eOk)
            return std::nullopt;
    }
    return appendToModelSpace(drawing, std::move(entity));
}

std::optional<EntityId> appendCopy(const Drawing& drawing, EntityId source)
{
    std::unique_ptr<host::Entity> copy;
    {
        ObjectPtr<host::Entity> from;
        if (openAs(drawing, source, from) != ErrorStatus::eOk)
            return std::nullopt;
        // Only the clone leaves the braces; the source is closed before the copy is appended.
        copy = from->clone();
    }
    return appendToModelSpace(drawing, std::move(copy));
}

ErrorStatus setCurveEnds(const Drawing& drawing, EntityId id, const std::optional<Point3>& start,
                         const std::optional<Point3>& end)
{
    // Anything that is not a Line is opened as an Arc, so any other kind answers with the refusal
    // from that opening.
    if (isKind<host::Line>(drawing, id)) {
        ObjectPtr<host::Line> line;
        if (const ErrorStatus status = openAs(drawing, id, line, OpenMode::Write); status != ErrorStatus::eOk)
            return status;
        if (start)
            line->setStartPoint(toHost(*start));
        if (end)
            line->setEndPoint(toHost(*end));
        return ErrorStatus::eOk;
    }
    ObjectPtr<host::Arc> arc;
    if (const ErrorStatus status = openAs(drawing, id, arc, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    // Both angles are read before either changes the arc.
    double startAngle = arc->startAngle(), endAngle = arc->endAngle();
    // A point the arc cannot place gives eInvalidInput. The angles are set only after both are
    // found, so the arc then stays unchanged. With only end given, the start keeps the arc's own
    // start angle.
    if (start && arc->getParamAtPoint(toHost(*start), startAngle) != ErrorStatus::eOk)
        return ErrorStatus::eInvalidInput;
    if (end && arc->getParamAtPoint(toHost(*end), endAngle) != ErrorStatus::eOk)
        return ErrorStatus::eInvalidInput;
    arc->setStartAngle(startAngle);
    arc->setEndAngle(endAngle);
    return ErrorStatus::eOk;
}

std::optional<bool> isClosedCurve(const Drawing& drawing, EntityId id)
{
    return withCurve(drawing, id, [](const host::Curve& c) { return std::optional<bool>(c.isClosed()); });
}

// The meter starts on construction and stops in the destructor, so it is stopped on every return
// and on an exception's unwinding.
StatusProgress::StatusProgress(const std::string& label, int range)
{
    host::application().progressMeter().start(label, range);
}

StatusProgress::~StatusProgress() { host::application().progressMeter().stop(); }

void StatusProgress::set(int position) { host::application().progressMeter().setPosition(position); }

} // namespace terrain::detail
