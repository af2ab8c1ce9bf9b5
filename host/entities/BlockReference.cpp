#include "host/entities/BlockReference.h"

#include "host/database/BlockTable.h"
#include "host/database/Database.h"
#include "host/geometry/Frame.h"

#include <cmath>
#include <unordered_set>

namespace host {
namespace {

// Nesting deeper than this is taken for a cycle a drawing file smuggled in; nothing deeper is drawn.
constexpr int kMaxNesting = 64;
// Relative size of a dot product of two placed axes below which they count as perpendicular.
constexpr double kPerpendicularTolerance = 1e-9;

const BlockTableRecord* blockOf(const Database* database, ObjectId id)
{
    return database != nullptr ? dynamic_cast<const BlockTableRecord*>(database->peek(id)) : nullptr;
}

bool shows(const Database& database, ObjectId block, ObjectId shown, std::unordered_set<ObjectId>& visited)
{
    const BlockTableRecord* record = blockOf(&database, block);
    if (record == nullptr || !visited.insert(block).second)
        return false;
    for (ObjectId id : record->entityIds()) {
        const auto* reference = dynamic_cast<const BlockReference*>(database.peek(id));
        if (reference != nullptr &&
            (reference->blockTableRecord() == shown || shows(database, reference->blockTableRecord(), shown, visited)))
            return true;
    }
    return false;
}

Extents3d boxImage(const Extents3d& box, const Matrix3d& transform)
{
    Extents3d image;
    for (double x : {box.min.x, box.max.x})
        for (double y : {box.min.y, box.max.y})
            for (double z : {box.min.z, box.max.z})
                image.add(transform.transform(Point3d(x, y, z)));
    return image;
}

// The extents of an entity placed by `transform`: of its transformed copy, or of its box's image when it cannot take
// the transform (a circle scaled unevenly).
void addPlacedExtents(const Entity& entity, const Matrix3d& transform, Extents3d& extents)
{
    std::unique_ptr<Entity> placed;
    Extents3d box;
    if (entity.getTransformedCopy(transform, placed) == ErrorStatus::eOk &&
        placed->getGeomExtents(box) == ErrorStatus::eOk)
        extents.add(box);
    else if (entity.getGeomExtents(box) == ErrorStatus::eOk)
        extents.add(boxImage(box, transform));
}

void addBlockExtents(const Database& database, ObjectId blockId, const Matrix3d& transform, int depth,
                     Extents3d& extents);

void addReferenceExtents(const Database& database, const BlockReference& reference, const Matrix3d& transform,
                         int depth, Extents3d& extents)
{
    addBlockExtents(database, reference.blockTableRecord(), transform * reference.blockTransform(), depth + 1, extents);
    for (ObjectId id : reference.attributeIds())
        if (const auto* attribute = dynamic_cast<const Attribute*>(database.peek(id)))
            addPlacedExtents(*attribute, transform, extents);
}

void addBlockExtents(const Database& database, ObjectId blockId, const Matrix3d& transform, int depth,
                     Extents3d& extents)
{
    const BlockTableRecord* block = blockOf(&database, blockId);
    if (block == nullptr || depth > kMaxNesting)
        return;
    for (ObjectId id : block->entityIds()) {
        const auto* entity = dynamic_cast<const Entity*>(database.peek(id));
        if (const auto* nested = dynamic_cast<const BlockReference*>(entity))
            addReferenceExtents(database, *nested, transform, depth, extents);
        else if (entity != nullptr)
            addPlacedExtents(*entity, transform, extents);
    }
}

bool perpendicular(const Vector3d& a, const Vector3d& b)
{
    return std::fabs(dot(a, b)) <= kPerpendicularTolerance * a.length() * b.length();
}

} // namespace

bool blockShows(const Database& database, ObjectId block, ObjectId shown)
{
    std::unordered_set<ObjectId> visited;
    return shows(database, block, shown, visited);
}

std::unique_ptr<Entity> BlockReference::clone() const
{
    auto copy = std::make_unique<BlockReference>(*this);
    copy->attributes_ = OwnedEntities<Attribute>(attributes_, database());
    return copy;
}

ErrorStatus BlockReference::setBlockTableRecord(ObjectId blockId)
{
    if (const Database* db = database()) {
        const BlockTableRecord* block = blockOf(db, blockId);
        if (block == nullptr || block->isErased())
            return blockId.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eWrongObjectType;
        if (block->isLayout())
            return ErrorStatus::eInvalidInput;
        if (blockId == ownerId() || blockShows(*db, blockId, ownerId()))
            return ErrorStatus::eSelfReference;
    }
    return assign(blockId_, blockId);
}

ErrorStatus BlockReference::setPosition(const Point3d& p)
{
    return isFinite(p) ? assign(position_, p) : ErrorStatus::eInvalidInput;
}

ErrorStatus BlockReference::setScaleFactors(const Vector3d& scale)
{
    if (!isFinite(scale) || scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0)
        return ErrorStatus::eInvalidInput;
    return assign(scale_, scale);
}

ErrorStatus BlockReference::setRotation(double angle)
{
    return std::isfinite(angle) ? assign(rotation_, normalizeAngle(angle)) : ErrorStatus::eInvalidInput;
}

ErrorStatus BlockReference::setNormal(const Vector3d& n)
{
    return isFinite(n) ? assignNormal(normal_, n) : ErrorStatus::eInvalidInput;
}

Matrix3d BlockReference::blockTransform() const
{
    const BlockTableRecord* block = blockOf(database(), blockId_);
    const Point3d origin = block != nullptr ? block->origin() : Point3d();
    Matrix3d scaling;
    scaling(0, 0) = scale_.x;
    scaling(1, 1) = scale_.y;
    scaling(2, 2) = scale_.z;
    return Matrix3d::translation(position_.asVector()) * Frame::fromNormal(normal_).toWorldMatrix() *
           Matrix3d::rotation(rotation_, Vector3d::zAxis()) * scaling * Matrix3d::translation(-origin.asVector());
}

ErrorStatus BlockReference::appendAttribute(std::unique_ptr<Attribute>& attribute, ObjectId& id)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    return attributes_.append(*this, attribute, id);
}

ErrorStatus BlockReference::checkGeometry() const { return checkInRange(position_, scale_, rotation_, normal_); }

ErrorStatus BlockReference::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    if (const Database* db = database())
        addReferenceExtents(*db, *this, Matrix3d(), 0, extents);
    attributes_.forEach(nullptr, [&](const Attribute& a) { addPlacedExtents(a, Matrix3d(), extents); });
    return extents.isEmpty() ? ErrorStatus::eInvalidExtents : ErrorStatus::eOk;
}

ErrorStatus BlockReference::applyTransform(const Matrix3d& transform)
{
    if (transform.isSingular())
        return ErrorStatus::eInvalidInput;
    // The placed block axes, scaled: they must stay perpendicular for a reference to show the block so.
    const Frame plane = Frame::fromNormal(normal_);
    const Vector3d xDir = plane.xAxis() * std::cos(rotation_) + plane.yAxis() * std::sin(rotation_);
    const Vector3d yDir = cross(plane.normal(), xDir);
    const Vector3d cx = transform.transform(xDir * scale_.x);
    const Vector3d cy = transform.transform(yDir * scale_.y);
    const Vector3d cz = transform.transform(plane.normal() * scale_.z);
    if (!perpendicular(cx, cy) || !perpendicular(cy, cz) || !perpendicular(cx, cz))
        return ErrorStatus::eCannotScaleNonUniformly;
    if (attributes_.count(database()) > 0 && checkUniform(transform) != ErrorStatus::eOk)
        return ErrorStatus::eCannotScaleNonUniformly;
    const Vector3d normal = cz.normal();
    const Frame image = Frame::fromNormal(normal);
    const Vector3d x = cx.normal();
    position_ = transform.transform(position_);
    normal_ = normal;
    rotation_ = normalizeAngle(std::atan2(dot(x, image.yAxis()), dot(x, image.xAxis())));
    scale_ = {cx.length(), dot(cy, cross(normal, x)) < 0.0 ? -cy.length() : cy.length(), cz.length()};
    return attributes_.update(database(), [&](Attribute& a) { a.transformBy(transform); });
}

ErrorStatus BlockReference::explode(std::vector<std::unique_ptr<Entity>>& pieces) const
{
    pieces.clear();
    const BlockTableRecord* block = blockOf(database(), blockId_);
    if (block == nullptr)
        return ErrorStatus::eInvalidInput;
    const Matrix3d transform = blockTransform();
    for (ObjectId id : block->entityIds()) {
        const auto* member = dynamic_cast<const Entity*>(database()->peek(id));
        if (member == nullptr)
            continue;
        std::unique_ptr<Entity> piece;
        if (const ErrorStatus status = member->getTransformedCopy(transform, piece); status != ErrorStatus::eOk) {
            pieces.clear();
            return status;
        }
        pieces.push_back(std::move(piece));
    }
    return ErrorStatus::eOk;
}

void BlockReference::onAddedToDatabase(Database& database)
{
    Entity::onAddedToDatabase(database);
    attributes_.adopt(database, id());
}

ErrorStatus BlockReference::canChangeErased(bool erasing)
{
    return erasing && database() != nullptr ? attributes_.checkWritable(*database()) : ErrorStatus::eOk;
}

void BlockReference::onErasedChanged(bool erased) { attributes_.setErased(*database(), erased); }

} // namespace host
