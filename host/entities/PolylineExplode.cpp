/*
 * Turns polyline paths into separate Line and Arc entities, one per segment. Planar bulge paths
 * are mapped into world space through the frame of their normal at their elevation, while straight
 * paths are used as given. A closed path adds the segment from the last vertex back to the first.
 * takePropertiesFrom then copies the source's common properties onto every piece.
 */
#include "host/entities/PolylineExplode.h"

#include "host/entities/Arc.h"
#include "host/entities/Line.h"
#include "host/geometry/Bulge.h"
#include "host/geometry/Frame.h"

namespace host {

void explodeBulgePath(const std::vector<BulgeVertex>& vertices, bool closed, const Vector3d& normal, double elevation,
                      std::vector<std::unique_ptr<Entity>>& pieces)
{
    const Frame plane = Frame::fromNormal(normal);
    const std::size_t count = vertices.size();
    // An open path of n vertices has n-1 segments and a closed one n (4 vertices: 3 open, 4
    // closed); no vertices give 0 either way, which also keeps the modulo below from dividing by
    // zero.
    const std::size_t segments = closed ? count : (count == 0 ? 0 : count - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const BulgeVertex& from = vertices[i];
        const BulgeVertex& to = vertices[(i + 1) % count];
        const BulgeSegment segment = segmentFromBulge(from.point, to.point, from.bulge);
        // A segment classified as neither straight nor an arc produces no piece.
        if (segment.kind == BulgeSegmentCase::Straight) {
            auto line =
                std::make_unique<Line>(plane.fromPlane(from.point, elevation), plane.fromPlane(to.point, elevation));
            line->setNormal(plane.normal());
            pieces.push_back(std::move(line));
        } else if (segment.kind == BulgeSegmentCase::Arc) {
            const Arc2d& arc = std::get<Arc2d>(segment.curve);
            // A clockwise arc is stored from its end: start angle 1.0 with sweep -0.5 becomes the
            // counter-clockwise arc from 0.5 to 1.0.
            const double start = arc.sweep < 0.0 ? arc.startAngle + arc.sweep : arc.startAngle;
            pieces.push_back(std::make_unique<Arc>(plane.fromPlane(arc.centre, elevation), plane.normal(), arc.radius,
                                                   start, start + std::fabs(arc.sweep)));
        }
    }
}

void explodeStraightPath(const std::vector<Point3d>& points, bool closed, std::vector<std::unique_ptr<Entity>>& pieces)
{
    const std::size_t count = points.size();
    const std::size_t segments = closed ? count : (count == 0 ? 0 : count - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const Point3d& from = points[i];
        const Point3d& to = points[(i + 1) % count];
        // Coincident consecutive points make no line.
        if (!(from == to))
            pieces.push_back(std::make_unique<Line>(from, to));
    }
}

void takePropertiesFrom(const Entity& source, std::vector<std::unique_ptr<Entity>>& pieces)
{
    for (std::unique_ptr<Entity>& piece : pieces)
        piece->setPropertiesFrom(source);
}

} // namespace host
