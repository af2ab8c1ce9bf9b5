#pragma once
// The base of drawing entities: the common properties (layer, colour, linetype and its scale, lineweight,
// visibility), geometric extents, transformation and copying.

#include "host/database/SavedState.h"
#include "host/entities/Color.h"
#include "host/entities/EntityDefaults.h"
#include "host/entities/PlanarPath.h"
#include "host/geometry/Extents.h"
#include "host/geometry/Matrix3d.h"
#include "host/geometry/WorkingRange.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace host {

// The door every geometric value of an entity passes (docs/host.md, "Finite geometry at every door"): eOk when
// each value (number, point, vector or matrix) lies in the working range, eGeometryOutOfRange otherwise.
template <class... Values>
ErrorStatus checkInRange(const Values&... values)
{
    return (inWorkingRange(values) && ...) ? ErrorStatus::eOk : ErrorStatus::eGeometryOutOfRange;
}

// The first status that is not eOk, or eOk (a kind's checkGeometry lists its checks this way).
inline ErrorStatus firstFailure(std::initializer_list<ErrorStatus> statuses)
{
    for (const ErrorStatus status : statuses)
        if (status != ErrorStatus::eOk)
            return status;
    return ErrorStatus::eOk;
}

class Entity : public DbObject {
public:
    ObjectId layerId() const { return layerId_; }
    // In a database only a live layer of that database is accepted.
    ErrorStatus setLayer(ObjectId layerId);
    const Color& color() const { return color_; }
    short colorIndex() const { return color_.index; }
    // 0 (ByBlock) to 256 (ByLayer); a full colour is replaced by the index.
    ErrorStatus setColorIndex(short index);
    ErrorStatus setColor(const Color& color);
    ObjectId linetypeId() const { return linetypeId_; }
    ErrorStatus setLinetype(ObjectId linetypeId);
    double linetypeScale() const { return linetypeScale_; }
    ErrorStatus setLinetypeScale(double scale);
    int lineweight() const { return lineweight_; }
    // One of the standard lineweights (hundredths of a millimetre) or ByLayer, ByBlock, Default.
    ErrorStatus setLineweight(int weight);
    bool isVisible() const { return visible_; }
    ErrorStatus setVisibility(bool visible) { return setProperty(&Entity::visible_, visible); }
    // Every property setter also sets the entity's sub-entities (a polyline's vertices).
    // Takes layer, colour, linetype, linetype scale, lineweight and visibility from another entity.
    ErrorStatus setPropertiesFrom(const Entity& source);

    // The world box around the geometry; eInvalidExtents when there is none, eGeometryOutOfRange for geometry
    // outside the working range (an entity made in memory and never appended).
    ErrorStatus getGeomExtents(Extents3d& extents) const;
    // Moves the entity. A matrix or an image outside the working range is refused (eGeometryOutOfRange) and
    // changes nothing, like every other refusal of a transform.
    ErrorStatus transformBy(const Matrix3d& transform);
    // eOk when every geometric value of the entity lies in the working range, and so would what the host derives
    // from them (the arcs of bulges); otherwise the status of the first that does not. Appending an entity checks
    // it, so constructors, which cannot answer, are refused there.
    virtual ErrorStatus checkGeometry() const = 0;
    // A new in-memory entity with the same geometry and properties.
    virtual std::unique_ptr<Entity> clone() const = 0;
    ErrorStatus getTransformedCopy(const Matrix3d& transform, std::unique_ptr<Entity>& copy) const;
    // The simpler in-memory entities this one is made of (a polyline's lines and arcs, a block reference's contents
    // placed as it shows them), with its properties; `pieces` is emptied first. eNotApplicable for kinds that cannot
    // be broken up.
    virtual ErrorStatus explode(std::vector<std::unique_ptr<Entity>>& pieces) const;

    bool refersTo(ObjectId id) const override { return id == layerId_ || id == linetypeId_; }

protected:
    Entity() = default;
    Entity(const Entity&) = default;
    // What getGeomExtents and transformBy do for each kind, behind their checks.
    virtual ErrorStatus computeGeomExtents(Extents3d& extents) const = 0;
    virtual ErrorStatus applyTransform(const Matrix3d& transform) = 0;
    // An entity that names no layer or linetype gets the current layer and ByLayer.
    void onAddedToDatabase(Database& database) override;
    // Runs a change on each sub-entity (each opened for write while it runs); none by default.
    virtual ErrorStatus forEachSubEntity(const std::function<void(Entity&)>&) { return ErrorStatus::eOk; }
    // A common property set here and on every sub-entity.
    template <class V>
    ErrorStatus setProperty(V Entity::*field, const V& value)
    {
        if (const ErrorStatus status = assign(this->*field, value); status != ErrorStatus::eOk)
            return status;
        return forEachSubEntity([&](Entity& sub) { sub.*field = value; });
    }
    // A coordinate, point, vector or angle in the working range.
    template <class T>
    ErrorStatus assignInRange(T& field, const T& value)
    {
        const ErrorStatus status = checkInRange(value);
        return status == ErrorStatus::eOk ? assign(field, value) : status;
    }
    // A unit normal from any non-zero vector.
    ErrorStatus assignNormal(Vector3d& field, const Vector3d& normal)
    {
        const ErrorStatus status = normalStatus(normal);
        return status == ErrorStatus::eOk ? assign(field, normal.normal()) : status;
    }
    static ErrorStatus normalStatus(const Vector3d& normal)
    {
        if (!inWorkingRange(normal))
            return ErrorStatus::eGeometryOutOfRange;
        return normal.lengthSquared() > 0.0 ? ErrorStatus::eOk : ErrorStatus::eInvalidInput;
    }
    // A positive length (radius, height, factor) in the working range.
    ErrorStatus assignPositive(double& field, double value)
    {
        const ErrorStatus status = positiveStatus(value);
        return status == ErrorStatus::eOk ? assign(field, value) : status;
    }
    static ErrorStatus positiveStatus(double value)
    {
        if (!inWorkingRange(value))
            return ErrorStatus::eGeometryOutOfRange;
        return value > 0.0 ? ErrorStatus::eOk : ErrorStatus::eInvalidInput;
    }
    // A segment width: in the working range and not negative.
    static ErrorStatus widthStatus(double width)
    {
        if (!inWorkingRange(width))
            return ErrorStatus::eGeometryOutOfRange;
        return width >= 0.0 ? ErrorStatus::eOk : ErrorStatus::eInvalidInput;
    }
    static ErrorStatus widthsStatus(double startWidth, double endWidth)
    {
        const ErrorStatus status = widthStatus(startWidth);
        return status == ErrorStatus::eOk ? widthStatus(endWidth) : status;
    }
    // The status of a change that a transform cannot make without distorting the entity.
    static ErrorStatus checkUniform(const Matrix3d& transform);
    // For a transform of an entity drawn in a plane (normal and elevation): where the plane goes, or the status that
    // refuses the change (not open for write, a distorting or singular transform).
    ErrorStatus transformedPlane(const Matrix3d& transform, const Vector3d& normal, double elevation,
                                 std::optional<PlanarImage>& image) const;

private:
    ObjectId layerId_;
    Color color_;
    ObjectId linetypeId_;
    double linetypeScale_ = 1.0;
    int lineweight_ = kLineweightByLayer;
    bool visible_ = true;
};

} // namespace host
