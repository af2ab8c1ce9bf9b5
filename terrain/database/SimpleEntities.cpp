/*
 * Every line goes through madeLine. It makes sure the default linetype is in the drawing, puts
 * that linetype into the line description, and appends the line through detail::appendLine. The
 * public makers differ only in the colour and lineweight they put into that description.
 */
#include "terrain/database/SimpleEntities.h"

#include "host/entities/Line.h"
#include "terrain/core/HostCallsEntities.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"
#include "terrain/database/Linetypes.h"

namespace terrain {

namespace {

int madeLine(detail::NewLine line, EntityId& id)
{
    // The id is nulled first, so a refused linetype or line leaves it null.
    id = EntityId();
    EntityId linetype;
    // Only the check matters here; the linetype id it finds is not used.
    if (linetypeAvailable(kDefaultLinetypeName, linetype) == 0)
        return 0;
    line.linetype = kDefaultLinetypeName;
    return detail::deliver(detail::appendLine(detail::Drawing(), line), id);
}

} // namespace

int makeLine(Point3 start, Point3 end, EntityId& id) { return madeLine({toHost(start), toHost(end), {}, {}, {}}, id); }

int makeLine2d(Point2 start, Point2 end, EntityId& id)
{
    return makeLine(Point3(start.x, start.y, 0.0), Point3(end.x, end.y, 0.0), id);
}

int makeLineColored(Point3 start, Point3 end, int colorIndex, int lineweight, EntityId& id)
{
    const std::optional<short> index = detail::entityColorIndex(colorIndex);
    // An index the host refuses makes the line refuse it: nothing is appended.
    const host::Color color = index ? host::Color::fromIndex(*index) : host::Color::fromIndex(-1);
    return madeLine({toHost(start), toHost(end), {}, color, lineweight}, id);
}

int makeLineColorValue(Point3 start, Point3 end, std::uint32_t rgb, int lineweight, EntityId& id)
{
    const std::optional<host::Color> color = detail::fullColor(rgb);
    // A refused full colour nulls `id` through the comma expression and returns 0 before the
    // linetype is even looked up.
    return color ? madeLine({toHost(start), toHost(end), {}, *color, lineweight}, id) : (id = EntityId(), 0);
}

int lineEnds(EntityId id, Point3& start, Point3& end)
{
    return detail::deliver(
        detail::readEntity<host::Line>(detail::Drawing(), id,
                                       [](const host::Line& line) {
                                           return std::optional(
                                               std::make_pair(fromHost(line.startPoint()), fromHost(line.endPoint())));
                                       }),
        start, end);
}

} // namespace terrain
