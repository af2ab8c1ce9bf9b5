#pragma once
// A region: plane areas bounded by lines and circular arcs (faces with holes) in the plane of its normal at an
// elevation, with exact areas and exact booleans. A region made by a boolean keeps the exact kernel's form of
// itself, so booleans chained on it neither rebuild their operands from doubles nor round in between; its loops
// as doubles are rounded once, when first asked for.

#include "host/entities/Entity.h"
#include "host/geometry/exact/Booleans.h"

#include <memory>
#include <vector>

namespace host {

class Curve;

enum class RegionOperation { Unite = 0, Intersect = 1, Subtract = 2 };

class Region : public Entity {
public:
    const char* typeName() const override { return "REGION"; }

    // The regions that closed loops of the curves bound, one a loop, in the order of the lowest curve each loop
    // uses (so the first region is made with the earliest curve). Curves run in any order and direction; those
    // that close no loop are left out, as are curves whose plane is not level (normal along z) and elliptical
    // ones, and loops whose curves lie at different elevations. eOk also when no region came of them; a null
    // curve is eNullEntityPointer.
    static ErrorStatus createFromCurves(const std::vector<const Curve*>& curves,
                                        std::vector<std::unique_ptr<Region>>& regions);

    // The faces in plane coordinates: outer loops counter-clockwise, holes clockwise.
    const exact::Shape& shape() const;
    // Checked and cleaned by the exact kernel; eInvalidInput when it refuses the shape (nothing changes).
    ErrorStatus setShape(const exact::Shape& shape);
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& normal);
    double elevation() const { return elevation_; }
    ErrorStatus setElevation(double elevation);

    // Builds the exact kernel's form now (booleans build it when first needed): kept while the region is unchanged
    // and shared by its copies, so a region read from the drawing again and again is converted once.
    // eInvalidInput when the kernel fails.
    ErrorStatus prepareExactForm() const;

    // No faces: the region bounds nothing.
    bool isNull() const;
    int numFaces() const { return static_cast<int>(shape().faces.size()); }
    ErrorStatus getArea(double& area) const;
    ErrorStatus getPerimeter(double& perimeter) const;

    // This region becomes its boolean with the other, which is used up (left null). Both must be writable and,
    // unless one is null, in one plane (eNotApplicable otherwise); eInvalidInput when the exact kernel fails,
    // with both unchanged.
    ErrorStatus booleanOperation(RegionOperation operation, Region& other);

    // The plane's values (the shape's are held within the exact kernel's smaller range when it is set).
    ErrorStatus checkGeometry() const override;
    std::unique_ptr<Entity> clone() const override { return std::make_unique<Region>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
    // The boundary: a line for each straight edge, an arc for each arc, a circle for a loop that is one.
    ErrorStatus explode(std::vector<std::unique_ptr<Entity>>& pieces) const override;

protected:
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    // Uniform transforms only (eCannotScaleNonUniformly otherwise).
    ErrorStatus applyTransform(const Matrix3d& transform) override;

private:
    // A shape known to be clean (from the kernel's own loops): kept without checking again.
    void adoptCheckedShape(exact::Shape shape);
    // Whichever form is at hand is empty (no rounding: a sliver of the exact form counts as something).
    bool holdsNothing() const;

    Vector3d normal_ = Vector3d::zAxis();
    double elevation_ = 0.0;
    // At least one of the two holds the region: the doubles when `rounded_`, the exact form when set.
    mutable exact::Shape shape_;
    mutable bool rounded_ = true;
    mutable exact::ExactShapePtr exact_;
};

} // namespace host
