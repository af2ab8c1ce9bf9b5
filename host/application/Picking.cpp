#include "host/application/Picking.h"

#include "host/database/BlockTable.h"
#include "host/entities/Curve.h"

#include <cmath>

namespace host {
namespace {

// The distance in pixels from the pixel to the entity's geometry; infinity when it has none.
double pixelDistance(const Entity& entity, const Viewport& window, const Point2d& pixel)
{
    if (const auto* curve = dynamic_cast<const Curve*>(&entity)) {
        Point3d closest;
        if (curve->getClosestPointTo(window.toWorld(pixel), closest) == ErrorStatus::eOk)
            return window.toPixels(closest).distanceTo(pixel);
    }
    Extents3d box;
    if (entity.getGeomExtents(box) != ErrorStatus::eOk || box.isEmpty())
        return kInfinity;
    Extents2d seen;
    for (const double x : {box.min.x, box.max.x})
        for (const double y : {box.min.y, box.max.y})
            for (const double z : {box.min.z, box.max.z})
                seen.add(window.toPixels({x, y, z}));
    const double dx = std::max({seen.min.x - pixel.x, 0.0, pixel.x - seen.max.x});
    const double dy = std::max({seen.min.y - pixel.y, 0.0, pixel.y - seen.max.y});
    return std::hypot(dx, dy);
}

} // namespace

ObjectId entityAtPixel(Database& database, const Viewport& window, const Point2d& pixel, double aperture)
{
    std::vector<ObjectId> ids;
    {
        ObjectPtr<BlockTableRecord> space;
        if (database.openObject(space, database.modelSpaceId(), OpenMode::Read) != ErrorStatus::eOk)
            return ObjectId();
        ids = space->entityIds();
    }
    ObjectId best;
    double bestDistance = aperture;
    for (const ObjectId id : ids) {
        ObjectPtr<Entity> entity;
        if (database.openObject(entity, id, OpenMode::Read) != ErrorStatus::eOk || !entity->isVisible())
            continue;
        const double distance = pixelDistance(*entity, window, pixel);
        if (distance <= bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace host
