#pragma once
// A block reference: shows a block definition placed at a position, scaled (x, y, z), turned by a rotation about
// the normal of its plane. It owns its attributes, which keep their own properties (a change of the reference's
// layer or colour leaves them). The block's contents map to world by blockTransform(): the block's origin goes to
// the position.

#include "host/entities/Attribute.h"
#include "host/entities/OwnedEntities.h"

namespace host {

class BlockReference : public Entity {
public:
    BlockReference() = default;
    BlockReference(const Point3d& position, ObjectId blockId) : position_(position), blockId_(blockId) {}
    // Names the same attribute objects (the state a transaction keeps); clone() copies them in memory.
    BlockReference(const BlockReference& other) = default;
    const char* typeName() const override { return "INSERT"; }
    std::unique_ptr<Entity> clone() const override;
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
    bool refersTo(ObjectId id) const override { return Entity::refersTo(id) || id == blockId_; }

    ObjectId blockTableRecord() const { return blockId_; }
    // In a database: a live block definition there, not a layout (eWrongObjectType, eInvalidInput), and not the
    // block this reference lies in, nor one that shows that block (eSelfReference).
    ErrorStatus setBlockTableRecord(ObjectId blockId);
    const Point3d& position() const { return position_; }
    ErrorStatus setPosition(const Point3d& p);
    const Vector3d& scaleFactors() const { return scale_; }
    // Finite and non-zero on every axis (a negative factor mirrors).
    ErrorStatus setScaleFactors(const Vector3d& scale);
    double rotation() const { return rotation_; }
    ErrorStatus setRotation(double angle);
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& n);
    // Block coordinates to world: the block's origin to the position, scaled, turned, in the plane of the normal.
    Matrix3d blockTransform() const;

    // Takes the attribute (the reference open for write, or not yet in a database).
    ErrorStatus appendAttribute(std::unique_ptr<Attribute>& attribute, ObjectId& id);
    std::vector<ObjectId> attributeIds() const { return attributes_.ids(database()); }
    // Changes every attribute, each opened for write when the reference is in a database (the reference open for
    // write there); nothing is changed when one cannot be opened.
    template <class Change>
    ErrorStatus updateAttributes(Change change)
    {
        if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
            return status;
        return attributes_.update(database(), change);
    }

    // A position, scale, rotation and normal in the working range.
    ErrorStatus checkGeometry() const override;
    // Copies of the block's entities placed as the reference shows them (attribute definitions included, the
    // reference's attributes not). A member that cannot take the placement (a circle scaled unevenly) fails the
    // whole explode with its status.
    ErrorStatus explode(std::vector<std::unique_ptr<Entity>>& pieces) const override;

protected:
    // The block's contents as placed, and the attributes.
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    // The reference and its attributes move; a transform that would shear the block is refused
    // (eCannotScaleNonUniformly).
    ErrorStatus applyTransform(const Matrix3d& transform) override;
    void onAddedToDatabase(Database& database) override;
    ErrorStatus canChangeErased(bool erasing) override;
    void onErasedChanged(bool erased) override;

private:
    Point3d position_;
    ObjectId blockId_;
    Vector3d scale_{1.0, 1.0, 1.0};
    double rotation_ = 0.0;
    Vector3d normal_ = Vector3d::zAxis();
    OwnedEntities<Attribute> attributes_;
};

// True when the block (through the references among its entities, at any depth) shows the block `shown`.
bool blockShows(const Database& database, ObjectId block, ObjectId shown);

} // namespace host
