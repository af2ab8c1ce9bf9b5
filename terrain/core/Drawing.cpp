#include "terrain/core/Drawing.h"

#include "host/application/Application.h"

namespace terrain::detail {

Drawing::Drawing() : database_(host::application().workingDatabase()), coordinates_(host::application().coordinates())
{}

Point3 Drawing::toUser(const Point3& world) const
{
    return fromHost(coordinates_.fromWorld(toHost(world), host::CoordSpace::User));
}

Point3 Drawing::toWorld(const Point3& user) const
{
    return fromHost(coordinates_.toWorld(toHost(user), host::CoordSpace::User));
}

host::Vector3d Drawing::directionToWorld(const host::Vector3d& user) const
{
    return coordinates_.toWorld(host::Point3d() + user, host::CoordSpace::User, true) - host::Point3d();
}

} // namespace terrain::detail
