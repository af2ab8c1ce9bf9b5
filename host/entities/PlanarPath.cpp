#include "host/entities/PlanarPath.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Conic.h"
#include "host/geometry/Frame.h"

namespace host {

bool bulgeArcsInRange(const std::vector<BulgeVertex>& vertices, bool closed)
{
    const std::size_t n = vertices.size();
    const std::size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
    for (std::size_t i = 0; i < segments; ++i)
        if (bulgeSegmentCase(vertices[i].point, vertices[(i + 1) % n].point, vertices[i].bulge) ==
            BulgeSegmentCase::Invalid)
            return false;
    return true;
}

void addBulgePathExtents(Extents3d& extents, const std::vector<BulgeVertex>& vertices, bool closed,
                         const Vector3d& normal, double elevation)
{
    const Frame frame = Frame::fromNormal(normal);
    const auto lift = [&](const Vector2d& v) { return frame.toWorld(Vector3d(v)); };
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        extents.add(frame.fromPlane(vertices[i].point, elevation));
        const bool hasNext = i + 1 < n || (closed && n > 1);
        if (!hasNext)
            continue;
        const BulgeSegment segment =
            segmentFromBulge(vertices[i].point, vertices[(i + 1) % n].point, vertices[i].bulge);
        if (segment.kind != BulgeSegmentCase::Arc)
            continue;
        const ConicPiece2d arc = conicOf(std::get<Arc2d>(segment.curve));
        addExtents(extents, ConicPiece3d{frame.fromPlane(arc.centre, elevation), lift(arc.x), lift(arc.y), arc.sweep});
    }
}

bool transformPlanar(const Matrix3d& transform, std::vector<BulgeVertex>& vertices, double& elevation, Vector3d& normal)
{
    if (transform.isSingular())
        return false;
    const Frame from = Frame::fromNormal(normal);
    const Vector3d newNormal = transform.transform(from.normal()).normal();
    const Frame to = Frame::fromNormal(newNormal);
    const bool mirrored = transform.determinant() < 0.0;
    double newElevation = elevation;
    for (BulgeVertex& vertex : vertices) {
        const Point3d image = to.fromWorld(transform.transform(from.fromPlane(vertex.point, elevation)));
        vertex.point = image.toPlan();
        newElevation = image.z;
        if (mirrored)
            vertex.bulge = -vertex.bulge;
    }
    if (vertices.empty())
        newElevation = to.fromWorld(transform.transform(from.fromPlane(Point2d(), elevation))).z;
    elevation = newElevation;
    normal = to.normal();
    return true;
}

std::optional<PlanarImage> planarImage(const Matrix3d& transform, const Vector3d& normal, double elevation)
{
    if (transform.isSingular())
        return std::nullopt;
    const Frame from = Frame::fromNormal(normal);
    const Frame to = Frame::fromNormal(transform.transform(from.normal()).normal());
    const auto image = [&](const Point2d& q) {
        return to.fromWorld(transform.transform(from.fromPlane(q, elevation)));
    };
    const Point3d origin = image({0, 0});
    return PlanarImage{
        {origin.toPlan(), image({1, 0}).toPlan() - origin.toPlan(), image({0, 1}).toPlan() - origin.toPlan()},
        to.normal(),
        origin.z};
}

void addPlanarExtents(Extents3d& extents, const Curve2d& piece, const Vector3d& normal, double elevation)
{
    const Frame frame = Frame::fromNormal(normal);
    if (const std::optional<ConicPiece2d> conic = conicOf(piece)) {
        const auto lift = [&](const Vector2d& v) { return frame.toWorld(Vector3d(v)); };
        addExtents(extents, ConicPiece3d{frame.fromPlane(conic->centre, elevation), lift(conic->x), lift(conic->y),
                                         conic->sweep});
        return;
    }
    extents.add(frame.fromPlane(startPoint(piece), elevation));
    extents.add(frame.fromPlane(endPoint(piece), elevation));
}

} // namespace host
