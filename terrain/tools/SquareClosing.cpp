#include "terrain/tools/SquareClosing.h"

#include "terrain/plan/PlanIntersections.h"

namespace terrain::detail {

void closeSquare(std::vector<Point3>& vertices, std::vector<double>& bulges)
{
    const std::size_t n = vertices.size();
    if (n < 3 || bulges.size() != n)
        return;
    const Point3 v0(vertices[0].x, vertices[0].y);
    const Point3 v1(vertices[1].x, vertices[1].y);
    const Point3 before(vertices[n - 2].x, vertices[n - 2].y);
    const Point3 last(vertices[n - 1].x, vertices[n - 1].y);
    const double dx = v1.x - v0.x, dy = v1.y - v0.y;
    const Point3 square(v0.x - dy, v0.y + dx);
    Point3 meeting;
    if (lineCrossesSegmentPoint(v0, square, before, last, meeting) == 1) {
        vertices.back() = Point3(meeting.x, meeting.y);
        bulges.back() = 0.0;
    } else if (linesMeet(v0, square, last, Point3(last.x + dx, last.y + dy), meeting) == 1) {
        vertices.emplace_back(meeting.x, meeting.y);
        bulges.push_back(0.0);
    }
}

} // namespace terrain::detail
