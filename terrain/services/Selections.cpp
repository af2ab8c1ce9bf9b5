/*
 * Wraps the host's selection calls: a pick by the user, around a point, in a window, by polygon,
 * or over the whole drawing with a layer, type or application filter. Each fills the caller's id
 * array through deliverIds, which empties it first. The whole-drawing variants answer by the
 * host's status rather than the count.
 */
#include "terrain/services/Selections.h"

#include "host/core/Status.h"
#include "terrain/core/HostCallsInput.h"
#include "terrain/core/HostCallsSelection.h"
#include "terrain/core/HostCallsTables.h"
#include "terrain/core/ModuleConstants.h"
#include "terrain/core/Results.h"

#include <algorithm>

namespace terrain {

using detail::Selection;
using detail::SelectionFilterSpec;

namespace {

// The ids into the caller's array (emptied first); 1 when any came back.
int deliverIds(const Selection& selection, IdArray& ids)
{
    ids.setCount(0);
    for (EntityId id : selection.ids)
        ids.append(id);
    return detail::succeeded(ids.count() > 0);
}

// 1 when the host selected something: the whole-drawing services answer by the host's status.
int deliverByStatus(const Selection& selection, IdArray& ids)
{
    deliverIds(selection, ids);
    // Here 1 means a normal host status, whatever the count; the ids are copied either way.
    return detail::succeeded(selection.status == host::rt::kNormal);
}

void normaliseCorners(Point3& p1, Point3& p2)
{
    // z is set to 0 and the caller's points are rewritten: (5, 1) and (2, 4) become (2, 1) and (5,
    // 4).
    const Point3 low(std::min(p1.x, p2.x), std::min(p1.y, p2.y), 0.0);
    const Point3 high(std::max(p1.x, p2.x), std::max(p1.y, p2.y), 0.0);
    p1 = low;
    p2 = high;
}

std::vector<Point3> pointsOf(const PointArray& points)
{
    std::vector<Point3> list;
    for (int i = 0; i < points.count(); ++i)
        list.push_back(points[i]);
    return list;
}

int promptedSelection(const std::string& prompt, IdArray& ids)
{
    ids.setCount(0);
    // The prompt is printed before the host asks the user to pick.
    detail::printMessage(prompt);
    return deliverIds(detail::selectByUser(), ids);
}

} // namespace

int selectWithDefaultPrompt(IdArray& ids) { return promptedSelection(kDefaultSelectPrompt, ids); }

int selectWithPrompt(std::string prompt, IdArray& ids)
{
    // An empty prompt falls back to the default.
    return promptedSelection(prompt.empty() ? std::string(kDefaultSelectPrompt) : prompt, ids);
}

int selectAroundPoint(Point3 c, IdArray& ids) { return deliverIds(detail::selectAround(c, kPickHalfSize), ids); }

void selectBetween(Point3& p1, Point3& p2, IdArray& ids)
{
    normaliseCorners(p1, p2);
    deliverIds(detail::selectArea(kAreaMode, p1, p2), ids);
}

void selectBetweenOnLayer(Point3& p1, Point3& p2, std::string layer, IdArray& ids)
{
    normaliseCorners(p1, p2);
    SelectionFilterSpec filter;
    filter.layer = layer;
    deliverIds(detail::selectArea(kAreaMode, p1, p2, filter), ids);
}

void selectBetweenWithData(Point3& p1, Point3& p2, std::string application, IdArray& ids)
{
    normaliseCorners(p1, p2);
    SelectionFilterSpec filter;
    filter.application = application;
    deliverIds(detail::selectArea(kAreaMode, p1, p2, filter), ids);
}

void selectCrossingPolygon(PointArray points, IdArray& ids)
{
    ids.setCount(0);
    // With no points the array stays empty and the host is not called.
    if (points.count() == 0)
        return;
    Selection selection = detail::selectPolygon(kFirstPolygonMode, pointsOf(points));
    // The second mode runs only when the first found nothing, and its result is delivered even if
    // it is empty too.
    if (selection.ids.empty())
        selection = detail::selectPolygon(kSecondPolygonMode, pointsOf(points));
    deliverIds(selection, ids);
}

void selectInPolygon(PointArray points, IdArray& ids) { selectPolygonWithMode(points, kThirdPolygonMode, ids); }

void selectPolygonWithMode(PointArray points, std::string mode, IdArray& ids)
{
    ids.setCount(0);
    if (points.count() == 0)
        return;
    deliverIds(detail::selectPolygon(mode, pointsOf(points)), ids);
}

int selectOnLayerOf(EntityId layer, IdArray& ids)
{
    const detail::Drawing drawing;
    // The name is read only when layerFlags answers for the id; otherwise the ids are emptied and
    // 0 is returned.
    const std::optional<std::string> name =
        detail::layerFlags(drawing, layer) ? detail::recordName(drawing, layer) : std::nullopt;
    if (!name) {
        ids.setCount(0);
        return 0;
    }
    return selectOnLayer(*name, ids);
}

int selectOnLayer(std::string layer, IdArray& ids)
{
    SelectionFilterSpec filter;
    filter.layer = layer;
    return deliverByStatus(detail::selectWithoutPoints(kWholeDrawingMode, filter), ids);
}

int selectTypeOnLayer(std::string type, std::string layer, IdArray& ids)
{
    SelectionFilterSpec filter;
    filter.type = type;
    filter.layer = layer;
    return deliverByStatus(detail::selectWithoutPoints(kWholeDrawingMode, filter), ids);
}

} // namespace terrain
