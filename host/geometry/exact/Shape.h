#pragma once
// Plane areas bounded by straight and circular edges, as plain doubles: closed loops of vertices with
// bulges, faces (an outer loop with holes) and shapes (sets of faces). The exact-area kernel takes and
// gives only these values, so its callers never see the exact arithmetic behind the booleans.

#include <cstddef>
#include <vector>

namespace host::exact {

// A vertex of a loop or chain. The bulge describes the edge to the next vertex: the tangent of a quarter
// of its included angle, positive when the arc runs counter-clockwise, 0 for a straight edge.
struct LoopVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

// A closed loop: the last vertex joins the first with its own bulge.
struct Loop {
    std::vector<LoopVertex> vertices;
};

// One connected area: the outer loop counter-clockwise, holes clockwise, holes inside the outer loop and
// apart from each other (they may touch at single points).
struct Face {
    Loop outer;
    std::vector<Loop> holes;
};

// The union of its faces. Faces the kernel hands back never overlap.
struct Shape {
    std::vector<Face> faces;
};

} // namespace host::exact
