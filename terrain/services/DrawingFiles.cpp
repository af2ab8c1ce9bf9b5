/*
 * Wraps the host's file calls that load a drawing file as a block and save entities as a drawing,
 * turning their results into 1 or 0.
 */
#include "terrain/services/DrawingFiles.h"

#include "terrain/core/HostCallsFiles.h"
#include "terrain/core/Results.h"

namespace terrain {

int loadBlockFromFile(std::string path, std::string name, EntityId& id)
{
    // The id is reset first, so a failed load leaves the null id.
    id = EntityId();
    const detail::Drawing drawing;
    return detail::deliver(detail::loadDrawingAsBlock(drawing, path, name), id);
}

int saveEntitiesToFile(std::string path, const Point3& base, IdArray ids)
{
    const detail::Drawing drawing;
    std::vector<EntityId> entities;
    for (int i = 0; i < ids.count(); ++i)
        entities.push_back(ids[i]);
    return detail::succeeded(detail::saveEntitiesAsDrawing(drawing, path, base, entities));
}

} // namespace terrain
