#include "terrain/database/Blocks.h"

#include "terrain/core/HostCallsBlocks.h"
#include "terrain/core/HostCallsFiles.h"
#include "terrain/core/HostCallsTables.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"

#include <algorithm>
#include <cctype>

namespace terrain {

using detail::Drawing;
using host::ErrorStatus;

namespace {

std::string normalised(std::string name, int (*convert)(int))
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [convert](char c) { return static_cast<char>(convert(static_cast<unsigned char>(c))); });
    return name;
}

// The names of the block table, in order, whose normalised copy holds neither marker.
int namesWithout(TextList& names, int (*convert)(int), const char* marker1, const char* marker2, bool keepEmpty)
{
    names.removeAll();
    const Drawing drawing;
    const std::vector<std::string> all = detail::recordNames(drawing, drawing.database().blockTableId());
    for (const std::string& name : all) {
        const std::string copy = normalised(name, convert);
        if ((keepEmpty || !name.empty()) && copy.find(marker1) == std::string::npos &&
            copy.find(marker2) == std::string::npos)
            names.add(name);
    }
    return detail::succeeded(!all.empty());
}

std::optional<EntityId> blockNamed(const Drawing& drawing, const std::string& name)
{
    EntityId id;
    if (detail::blockNamed(drawing, name, id) != ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

int place(const Drawing& drawing, EntityId block, const Point3& position, const host::Vector3d& scale, double rotation,
          EntityId& id)
{
    return detail::deliver(detail::appendReference(drawing, block, toHost(position), scale, rotation), id);
}

// The block of that name; when the drawing lacks it, the drawing file at `path` loaded as that block first.
int insertNamed(const std::string& path, const std::string& name, const Point3& position, const host::Vector3d& scale,
                double rotation, EntityId& id)
{
    id = EntityId();
    const Drawing drawing;
    std::optional<EntityId> block = blockNamed(drawing, name);
    if (!block)
        block = detail::loadDrawingAsBlock(drawing, path, name);
    return block ? place(drawing, *block, position, scale, rotation, id) : 0;
}

std::vector<EntityId> idsOf(const IdArray& ids)
{
    std::vector<EntityId> v;
    for (int i = 0; i < ids.count(); ++i)
        v.push_back(ids[i]);
    return v;
}

} // namespace

int blockNames(TextList& names)
{
    return namesWithout(names, std::toupper, kBlockNamesMarker1, kBlockNamesMarker2, false);
}

void blockNamesOther(TextList& names)
{
    namesWithout(names, std::tolower, kOtherBlockNamesMarker1, kOtherBlockNamesMarker2, true);
}

int blockId(std::string name, EntityId& id) { return detail::deliver(blockNamed(Drawing(), name), id); }

int insertBlock(std::string path, std::string name, Point3 position, double scale, double rotation, EntityId& id)
{
    return insertNamed(path, name, position, {scale, scale, scale}, rotation, id);
}

int insertBlockAt2d(std::string path, std::string name, Point2 position, double scale, double rotation, EntityId& id)
{
    return insertNamed(path, name, Point3(position.x, position.y, 0.0), {scale, scale, scale}, rotation, id);
}

int insertBlockScaled(std::string path, std::string name, Point3 position, double xScale, double yScale,
                      double rotation, EntityId& id)
{
    return insertNamed(path, name, position, {xScale, yScale, 1.0}, rotation, id);
}

int placeBlockReference(EntityId block, Point3 position, double scale, double rotation, EntityId& id)
{
    return place(Drawing(), block, position, {scale, scale, scale}, rotation, id);
}

int placeBlockReferenceScaled(EntityId block, Point3 position, double xScale, double yScale, double rotation,
                              EntityId& id)
{
    return place(Drawing(), block, position, {xScale, yScale, 1.0}, rotation, id);
}

int blockNameOf(EntityId reference, std::string& name)
{
    name.clear();
    const Drawing drawing;
    const std::optional<EntityId> block =
        detail::readEntity<host::BlockReference>(drawing, reference, [](const host::BlockReference& r) {
            return std::optional<EntityId>(r.blockTableRecord());
        });
    return detail::deliver(block ? detail::recordName(drawing, *block) : std::nullopt, name);
}

int blockPosition(EntityId reference, Point3& position)
{
    return detail::deliver(
        detail::readEntity<host::BlockReference>(
            Drawing(), reference,
            [](const host::BlockReference& r) { return std::optional<Point3>(fromHost(r.position())); }),
        position);
}

int setBlockOf(EntityId reference, EntityId block)
{
    return detail::succeeded(detail::changeReference(
        Drawing(), reference, [&](host::BlockReference& r) { return r.setBlockTableRecord(block); }));
}

int setUniformScale(EntityId reference, double scale)
{
    return detail::succeeded(detail::changeReference(Drawing(), reference, [&](host::BlockReference& r) {
        return r.setScaleFactors({scale, scale, scale});
    }));
}

int defineBlock(std::string name, IdArray ids, EntityId& id)
{
    return detail::deliver(detail::defineBlock(Drawing(), name, idsOf(ids), host::Point3d()), id);
}

int defineBlockAt(std::string name, Point3 base, IdArray ids, EntityId& id)
{
    return detail::deliver(detail::defineBlock(Drawing(), name, idsOf(ids), toHost(base)), id);
}

} // namespace terrain
