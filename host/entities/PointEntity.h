/*
 * Holds one world position as an entity; the setter and the geometry check both go through the
 * working-range helpers, and clone copies the whole entity.
 */
#pragma once
// A point entity: one world position.

#include "host/entities/Entity.h"

namespace host {

class PointEntity : public Entity {
public:
    PointEntity() = default;
    explicit PointEntity(const Point3d& position) : position_(position) {}
    const char* typeName() const override { return "POINT"; }

    const Point3d& position() const { return position_; }
    // The range check and the write both happen inside assignInRange, whose status is returned
    // unchanged.
    ErrorStatus setPosition(const Point3d& p) { return assignInRange(position_, p); }

    ErrorStatus checkGeometry() const override { return checkInRange(position_); }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<PointEntity>(*this); }

protected:
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    ErrorStatus applyTransform(const Matrix3d& transform) override;

private:
    Point3d position_;
};

} // namespace host
