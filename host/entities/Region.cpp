/*
 * Implements regions on an exact boolean kernel. Curves are projected to the world XY plane and
 * chained into loops, and each loop becomes a region of one face. A region holds its shape as
 * loops of doubles, as the kernel's exact form, or both. shape() rounds the exact form on first
 * use, prepareExactForm builds the exact form on demand, and adoptCheckedShape resets the region
 * to doubles only. booleanOperation leaves its result exact and unrounded, so chained booleans
 * stay exact, while area, perimeter, extents, transform and explode read the rounded loops through
 * shape().
 */
#include "host/entities/Region.h"

#include "host/entities/Curve.h"
#include "host/entities/PlanPieceEntity.h"
#include "host/entities/PlanarPath.h"
#include "host/geometry/Bulge.h"
#include "host/geometry/ExactPlanCurves.h"
#include "host/geometry/Frame.h"
#include "host/geometry/Tolerance.h"
#include "host/geometry/exact/LoopArea.h"

#include <cmath>
#include <optional>

namespace host {

namespace {

// The operations are converted by a cast, so their values must match one for one; the assertion
// stops the build if either enum is renumbered.
static_assert(int(RegionOperation::Unite) == int(exact::BooleanOperation::Unite) &&
                  int(RegionOperation::Intersect) == int(exact::BooleanOperation::Intersect) &&
                  int(RegionOperation::Subtract) == int(exact::BooleanOperation::Subtract),
              "the region's operations are the kernel's");
exact::BooleanOperation kernelOperation(RegionOperation operation)
{
    return static_cast<exact::BooleanOperation>(operation);
}

// A curve lying in a level plane: its plan form in the world XY plane and the plane's elevation. Nothing for a
// curve in another plane, an unbounded one, or one with elliptical pieces (the kernel has no ellipses).
struct LevelCurve {
    exact::PlanCurve plan;
    double elevation = 0.0;
};

std::optional<LevelCurve> levelCurve(const Curve& curve)
{
    std::shared_ptr<const SpaceCurve> geometry;
    // A curve whose geometry cannot be had, or which is unbounded, yields nothing.
    if (curve.getSpaceCurve(geometry) != ErrorStatus::eOk || !geometry->isBounded())
        return std::nullopt;
    double elevation = 0.0;
    // A planar curve needs a normal parallel to z in either sense; a non-planar chain is accepted
    // only when every vertex has the first vertex's z within length tolerance.
    if (const PlanarForm* planar = geometry->planar()) {
        if (!isParallel(planar->plane.normal(), Vector3d::zAxis()))
            return std::nullopt;
        elevation = planar->plane.origin().z;
    } else {
        const std::vector<Point3d>& vertices = geometry->chain()->vertices;
        elevation = vertices.front().z;
        for (const Point3d& v : vertices)
            if (!isEqualLength(v.z, elevation))
                return std::nullopt;
    }
    std::optional<exact::PlanCurve> plan =
        exactCurveOf(projectedPlan(*geometry, Frame::worldXY()), EllipticPieces::Refuse);
    if (!plan)
        return std::nullopt;
    return LevelCurve{std::move(*plan), elevation};
}

// Whether every vertex of the loop is an arc on one circle, so that the loop is that circle.
std::optional<Arc2d> wholeCircle(const exact::Loop& loop)
{
    // Each arc is compared with the previous arc's centre and radius: two half-circles of radius 2
    // about (0,0) give that circle, while any straight edge or change of centre gives nothing. An
    // empty loop gives nothing too, because circle is never set.
    std::optional<Arc2d> circle;
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const BulgeSegment s =
            segmentFromBulge({v[i].x, v[i].y}, {v[(i + 1) % v.size()].x, v[(i + 1) % v.size()].y}, v[i].bulge);
        if (s.kind != BulgeSegmentCase::Arc)
            return std::nullopt;
        const Arc2d& arc = std::get<Arc2d>(s.curve);
        if (circle && (!isEqual(arc.centre, circle->centre) || !isEqualLength(arc.radius, circle->radius)))
            return std::nullopt;
        circle = arc;
    }
    return circle;
}

// One loop's edges as entities in the plane (frame, elevation); a loop that is one circle as that circle.
void addLoopEntities(const exact::Loop& loop, const Frame& frame, double elevation,
                     std::vector<std::unique_ptr<Entity>>& out)
{
    if (const std::optional<Arc2d> circle = wholeCircle(loop)) {
        // A loop that is one circle becomes a single full-circle entity instead of its arc pieces.
        out.push_back(planPieceEntity(Arc2d::circle(circle->centre, circle->radius), frame, elevation));
        return;
    }
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The last vertex's edge wraps round to the first.
        const exact::LoopVertex& next = v[(i + 1) % v.size()];
        out.push_back(
            planPieceEntity(segmentFromBulge({v[i].x, v[i].y}, {next.x, next.y}, v[i].bulge).curve, frame, elevation));
    }
}

std::vector<BulgeVertex> pathOf(const exact::Loop& loop)
{
    std::vector<BulgeVertex> path;
    for (const exact::LoopVertex& v : loop.vertices)
        path.push_back({{v.x, v.y}, v.bulge});
    return path;
}

// The loop's image under a map that keeps circles circles; a mirroring map reverses every arc's sense.
exact::Loop mappedLoop(const exact::Loop& loop, const PlanMap& map)
{
    // A negative cross product of the mapped axes means the map mirrors, and then every bulge is
    // negated.
    const double sense = cross(map.ex, map.ey) < 0.0 ? -1.0 : 1.0;
    exact::Loop out;
    for (const exact::LoopVertex& v : loop.vertices) {
        const Point2d p = map.apply(Point2d(v.x, v.y));
        out.vertices.push_back({p.x, p.y, sense * v.bulge});
    }
    return out;
}

} // namespace

ErrorStatus Region::createFromCurves(const std::vector<const Curve*>& curves,
                                     std::vector<std::unique_ptr<Region>>& regions)
{
    std::vector<exact::PlanCurve> plans;
    std::vector<double> elevations;
    for (const Curve* curve : curves) {
        if (curve == nullptr)
            return ErrorStatus::eNullEntityPointer;
        std::optional<LevelCurve> level = levelCurve(*curve);
        // A curve the kernel cannot take closes nothing: an empty chain is left over.
        plans.push_back(level ? std::move(level->plan) : exact::PlanCurve{});
        elevations.push_back(level ? level->elevation : 0.0);
    }
    for (exact::CurveLoop& loop : exact::loopsFromCurves(plans).loops) {
        // The loop's elevation is that of its first curve, and a loop with any curve off it beyond
        // length tolerance is skipped.
        const double elevation = elevations[loop.curves.front()];
        bool level = true;
        for (std::size_t c : loop.curves)
            level = level && isEqualLength(elevations[c], elevation);
        if (!level)
            continue;
        auto region = std::make_unique<Region>();
        region->elevation_ = elevation;
        // The kernel's own loops are stored as rounded doubles without a further check.
        region->adoptCheckedShape(exact::Shape{{exact::Face{std::move(loop.loop), {}}}});
        regions.push_back(std::move(region));
    }
    return ErrorStatus::eOk;
}

const exact::Shape& Region::shape() const
{
    // Rounding runs once per exact form; a boolean clears rounded_ each time it replaces exact_.
    if (!rounded_) {
        exact::ShapeResult result = exact::roundedShape(*exact_);
        shape_ = std::move(result.shape); // empty when the kernel ran out of memory
        rounded_ = true;
    }
    return shape_;
}

ErrorStatus Region::setShape(const exact::Shape& shape)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Only a shape the kernel accepts replaces the current one, and it is the kernel's cleaned
    // copy that is stored, not the argument.
    exact::ShapeResult checked = exact::checkShape(shape);
    if (!checked.fault.ok())
        return ErrorStatus::eInvalidInput;
    adoptCheckedShape(std::move(checked.shape));
    return ErrorStatus::eOk;
}

ErrorStatus Region::setNormal(const Vector3d& normal) { return assignNormal(normal_, normal); }

ErrorStatus Region::setElevation(double elevation) { return assignInRange(elevation_, elevation); }

bool Region::holdsNothing() const { return rounded_ ? shape_.faces.empty() : exact::isEmpty(*exact_); }

// By the loops as doubles: a sliver the exact form keeps may round to nothing, and then there is nothing to draw.
bool Region::isNull() const { return shape().faces.empty(); }

ErrorStatus Region::getArea(double& area) const
{
    area = exact::shapeArea(shape());
    return ErrorStatus::eOk;
}

ErrorStatus Region::getPerimeter(double& perimeter) const
{
    // Hole lengths add to the outer loops', so a 10-by-10 square with a 2-by-2 hole has perimeter
    // 48.
    double sum = 0.0;
    for (const exact::Face& face : shape().faces) {
        sum += exact::perimeter(face.outer);
        for (const exact::Loop& hole : face.holes)
            sum += exact::perimeter(hole);
    }
    perimeter = sum;
    return ErrorStatus::eOk;
}

ErrorStatus Region::booleanOperation(RegionOperation operation, Region& other)
{
    // A region cannot be combined with itself, since other is emptied at the end.
    if (&other == this)
        return ErrorStatus::eInvalidInput;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = other.checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Normals must point the same way, not just be parallel; the plane test is waived when either
    // region is empty, so a null region combines with one in any plane.
    const bool coplanar = isCodirectional(normal_, other.normal_) && isEqualLength(elevation_, other.elevation_);
    if (!coplanar && !holdsNothing() && !other.holdsNothing())
        return ErrorStatus::eNotApplicable;
    // Both exact forms are built before combining; a form built here stays cached even if the
    // boolean then fails, but neither region's shape or plane changes.
    if (prepareExactForm() != ErrorStatus::eOk || other.prepareExactForm() != ErrorStatus::eOk)
        return ErrorStatus::eInvalidInput;
    exact::ExactResult result = exact::combineExact(*exact_, *other.exact_, kernelOperation(operation));
    if (!result.fault.ok())
        return ErrorStatus::eInvalidInput;
    // holdsNothing is read before exact_ is replaced, so it still tells whether this region was
    // empty before the boolean.
    if (holdsNothing()) { // a null region takes the other's plane
        normal_ = other.normal_;
        elevation_ = other.elevation_;
    }
    // The result is held only in exact form; clearing shape_ and rounded_ makes the next shape()
    // round it.
    exact_ = std::move(result.shape);
    shape_ = {};
    rounded_ = false;
    // The other region is left null, as doubles, with its exact form dropped.
    other.adoptCheckedShape({});
    return ErrorStatus::eOk;
}

ErrorStatus Region::checkGeometry() const { return firstFailure({normalStatus(normal_), checkInRange(elevation_)}); }

ErrorStatus Region::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    for (const exact::Face& face : shape().faces)
        addBulgePathExtents(extents, pathOf(face.outer), true, normal_, elevation_);
    return extents.isEmpty() ? ErrorStatus::eInvalidExtents : ErrorStatus::eOk;
}

ErrorStatus Region::applyTransform(const Matrix3d& transform)
{
    std::optional<PlanarImage> image;
    if (const ErrorStatus status = transformedPlane(transform, normal_, elevation_, image); status != ErrorStatus::eOk)
        return status;
    // Loops are mapped in plane coordinates by the map transformedPlane gave, which also supplies
    // the new normal and elevation; nothing is written until the mapped shape passes the check.
    exact::Shape moved = shape();
    for (exact::Face& face : moved.faces) {
        face.outer = mappedLoop(face.outer, image->map);
        for (exact::Loop& hole : face.holes)
            hole = mappedLoop(hole, image->map);
    }
    // A mirror turns outer loops clockwise: checking again orients them.
    exact::ShapeResult checked = exact::checkShape(moved);
    if (!checked.fault.ok())
        return ErrorStatus::eInvalidInput;
    normal_ = image->normal;
    elevation_ = image->elevation;
    adoptCheckedShape(std::move(checked.shape));
    return ErrorStatus::eOk;
}

ErrorStatus Region::explode(std::vector<std::unique_ptr<Entity>>& pieces) const
{
    // pieces is emptied first, then holds only this region's boundary entities, each carrying the
    // region's properties.
    pieces.clear();
    const Frame frame = Frame::fromNormal(normal_);
    std::vector<std::unique_ptr<Entity>> made;
    for (const exact::Face& face : shape().faces) {
        addLoopEntities(face.outer, frame, elevation_, made);
        for (const exact::Loop& hole : face.holes)
            addLoopEntities(hole, frame, elevation_, made);
    }
    for (std::unique_ptr<Entity>& entity : made) {
        entity->setPropertiesFrom(*this);
        pieces.push_back(std::move(entity));
    }
    return ErrorStatus::eOk;
}

void Region::adoptCheckedShape(exact::Shape shape)
{
    shape_ = std::move(shape);
    rounded_ = true;
    exact_.reset();
}

ErrorStatus Region::prepareExactForm() const
{
    // A cached exact form is reused; otherwise it is built from shape_, which is then current,
    // because exact_ is absent only while rounded_ is true.
    if (exact_)
        return ErrorStatus::eOk;
    exact::ExactResult built = exact::exactShapeOfChecked(shape_);
    if (!built.fault.ok())
        return ErrorStatus::eInvalidInput;
    exact_ = std::move(built.shape);
    return ErrorStatus::eOk;
}

} // namespace host
