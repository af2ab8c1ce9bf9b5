#include "terrain/database/EntityProperties.h"

#include "terrain/core/HostCallsAtomic.h"
#include "terrain/core/HostCallsEntities.h"
#include "terrain/core/HostCallsTables.h"
#include "terrain/core/Results.h"
#include "terrain/database/Linetypes.h"

namespace terrain {

using detail::Drawing;
using host::ErrorStatus;

namespace {

ErrorStatus setColor(const Drawing& drawing, EntityId id, int index)
{
    const std::optional<short> color = detail::entityColorIndex(index);
    if (!color)
        return ErrorStatus::eInvalidInput;
    return detail::changeEntity(drawing, id, [&](host::Entity& e) { return e.setColorIndex(*color); });
}

ErrorStatus setLinetype(const Drawing& drawing, EntityId id, EntityId linetype)
{
    return detail::changeEntity(drawing, id, [&](host::Entity& e) { return e.setLinetype(linetype); });
}

ErrorStatus setWeight(const Drawing& drawing, EntityId id, int weight)
{
    return detail::changeEntity(drawing, id, [&](host::Entity& e) { return e.setLineweight(weight); });
}

} // namespace

int eraseEntity(EntityId id) { return detail::succeeded(detail::eraseEntity(Drawing(), id)); }

int eraseEntities(IdArray ids)
{
    const Drawing drawing;
    for (int i = 0; i < ids.count(); ++i)
        detail::eraseEntity(drawing, ids[i]);
    return 1;
}

int setColorIndex(EntityId id, int index) { return detail::succeeded(setColor(Drawing(), id, index)); }

int setColorValue(EntityId id, std::uint32_t rgb)
{
    const std::optional<host::Color> color = detail::fullColor(rgb);
    return detail::succeeded(color && detail::changeEntity(Drawing(), id, [&](host::Entity& e) {
                                          return e.setColor(*color);
                                      }) == ErrorStatus::eOk);
}

int setLineweight(EntityId id, int weight) { return detail::succeeded(setWeight(Drawing(), id, weight)); }

int setEntityProps(EntityId id, int colorIndex, std::string linetype, int lineweight)
{
    const Drawing drawing;
    const std::optional<EntityId> linetypeId =
        detail::recordId(drawing, drawing.database().linetypeTableId(), linetype);
    if (!linetypeId)
        return 0;
    return detail::succeeded(detail::atomically(drawing, [&] {
        ErrorStatus status = setColor(drawing, id, colorIndex);
        if (status == ErrorStatus::eOk)
            status = setLinetype(drawing, id, *linetypeId);
        return status == ErrorStatus::eOk ? setWeight(drawing, id, lineweight) : status;
    }));
}

int entityProps(EntityId id, int& colorIndex, std::string& linetype, int& lineweight)
{
    const std::optional<detail::EntityStyle> style = detail::entityStyle(Drawing(), id);
    if (!style)
        return 0;
    colorIndex = style->colorIndex;
    linetype = style->linetype;
    lineweight = style->lineweight;
    return 1;
}

int setLayerByName(EntityId id, std::string layer)
{
    const Drawing drawing;
    return detail::succeeded(detail::atomically(drawing, [&] {
        const std::optional<EntityId> layerId = detail::layerAddedWhenAbsent(drawing, layer);
        if (!layerId)
            return ErrorStatus::eInvalidInput;
        return detail::changeEntity(drawing, id, [&](host::Entity& e) { return e.setLayer(*layerId); });
    }));
}

int setLayerById(EntityId id, EntityId layer)
{
    return detail::succeeded(detail::changeEntity(Drawing(), id, [&](host::Entity& e) { return e.setLayer(layer); }));
}

int setLinetypeByName(EntityId id, std::string linetype)
{
    EntityId linetypeId;
    if (linetypeAvailable(linetype, linetypeId) == 0)
        return 0;
    return detail::succeeded(setLinetype(Drawing(), id, linetypeId));
}

int entityLayerName(EntityId id, std::string& name)
{
    const Drawing drawing;
    const std::optional<EntityId> layer =
        detail::readEntity(drawing, id, [](const host::Entity& e) { return std::optional<EntityId>(e.layerId()); });
    return detail::deliver(layer ? detail::recordName(drawing, *layer) : std::nullopt, name);
}

int entityLinetypeName(EntityId id, std::string& name)
{
    name.clear();
    const Drawing drawing;
    const std::optional<EntityId> linetype =
        detail::readEntity(drawing, id, [](const host::Entity& e) { return std::optional<EntityId>(e.linetypeId()); });
    return detail::deliver(linetype ? detail::recordName(drawing, *linetype) : std::nullopt, name);
}

int setLinetypeScale(EntityId id, double scale)
{
    return detail::succeeded(
        detail::changeEntity(Drawing(), id, [&](host::Entity& e) { return e.setLinetypeScale(scale); }));
}

int linetypeScale(EntityId id, double& scale)
{
    scale = 1.0;
    return detail::deliver(
        detail::readEntity(Drawing(), id,
                           [](const host::Entity& e) { return std::optional<double>(e.linetypeScale()); }),
        scale);
}

int entityHandle(EntityId id, std::string& handle)
{
    const std::optional<std::string> text = detail::readEntity(
        Drawing(), id, [](const host::Entity& e) { return std::optional<std::string>(e.handleText()); });
    if (text)
        handle = *text;
    return detail::succeeded(text.has_value() && !text->empty());
}

int setVisible(EntityId id, int flag)
{
    return detail::succeeded(
        detail::changeEntity(Drawing(), id, [&](host::Entity& e) { return e.setVisibility(flag != 0); }));
}

int copyProperties(EntityId source, EntityId target)
{
    return detail::succeeded(detail::copyProperties(Drawing(), source, target));
}

int entityExtents(EntityId id, Point3& min, Point3& max)
{
    const std::optional<host::Extents3d> box = detail::entityExtents(Drawing(), id);
    if (!box)
        return 0;
    min = Point3(std::min(box->min.x, box->max.x), std::min(box->min.y, box->max.y), 0.0);
    max = Point3(std::max(box->min.x, box->max.x), std::max(box->min.y, box->max.y), 0.0);
    return 1;
}

} // namespace terrain
