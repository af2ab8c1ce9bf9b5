#pragma once
// The drawing an exported service works on, made once per call: the host's current database and its coordinate
// systems. Services pass it to the host calls (HostCalls.h); nothing else of theirs reaches the host's globals.

#include "host/application/CoordinateSystems.h"
#include "host/database/Database.h"
#include "terrain/core/Values.h"

namespace terrain::detail {

class Drawing {
public:
    // The host's current drawing.
    Drawing();

    host::Database& database() const { return database_; }
    // Points between world and the current user system.
    Point3 toUser(const Point3& world) const;
    Point3 toWorld(const Point3& user) const;
    // A displacement (a direction) of the user system in world coordinates.
    host::Vector3d directionToWorld(const host::Vector3d& user) const;
    // Points or displacements between any two of world, user and display coordinates.
    host::Point3d convert(const host::Point3d& p, host::CoordSpace from, host::CoordSpace to,
                          bool displacement = false) const
    {
        return coordinates_.convert(p, from, to, displacement);
    }
    const host::CoordinateSystems& coordinates() const { return coordinates_; }

private:
    host::Database& database_;
    const host::CoordinateSystems& coordinates_;
};

} // namespace terrain::detail
