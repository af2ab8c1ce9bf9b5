#include "shell/DrawingView.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/entities/Entity.h"

#include <cmath>

namespace shell {
namespace {

// The display box of a world box, shown with its centre at the window's middle.
host::ErrorStatus show(const host::Extents3d& box, double margin)
{
    host::Application& app = host::application();
    host::Extents3d seen;
    for (const double x : {box.min.x, box.max.x})
        for (const double y : {box.min.y, box.max.y})
            for (const double z : {box.min.z, box.max.z})
                seen.add(app.coordinates().fromWorld({x, y, z}, host::CoordSpace::Display));
    host::ViewSettings view = app.coordinates().view();
    view.centre = {(seen.min.x + seen.max.x) / 2.0, (seen.min.y + seen.max.y) / 2.0};
    const double width = (seen.max.x - seen.min.x) * (1.0 + 2.0 * margin);
    const double height = (seen.max.y - seen.min.y) * (1.0 + 2.0 * margin);
    if (width > 0.0 || height > 0.0) {
        view.width = width > 0.0 ? width : height;
        view.height = height > 0.0 ? height : width;
    }
    return app.setCurrentView(view);
}

} // namespace

host::Extents3d drawingExtents()
{
    host::Database& db = host::application().workingDatabase();
    std::vector<host::ObjectId> ids;
    {
        host::ObjectPtr<host::BlockTableRecord> space;
        if (db.openObject(space, db.modelSpaceId(), host::OpenMode::Read) != host::ErrorStatus::eOk)
            return {};
        ids = space->entityIds();
    }
    host::Extents3d all;
    for (const host::ObjectId id : ids) {
        host::ObjectPtr<host::Entity> entity;
        host::Extents3d box;
        if (db.openObject(entity, id, host::OpenMode::Read) == host::ErrorStatus::eOk &&
            entity->getGeomExtents(box) == host::ErrorStatus::eOk && std::isfinite(box.diagonal()))
            all.add(box);
    }
    return all;
}

host::ErrorStatus zoomExtents()
{
    const host::Extents3d box = drawingExtents();
    return box.isEmpty() ? host::ErrorStatus::eInvalidExtents : show(box, kExtentsMargin);
}

host::ErrorStatus zoomCorners(const host::Point3d& a, const host::Point3d& b)
{
    host::Extents3d box;
    box.add(a);
    box.add(b);
    return show(box, 0.0);
}

} // namespace shell
