#pragma once
// One edge of a loop, straight or circular, in a local frame anchored near the figure: the kernel's
// double arithmetic happens there, so survey coordinates (x about 3.5e6) keep their digits.

#include "host/geometry/exact/Shape.h"

#include <cmath>
#include <vector>

namespace host::exact {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Coordinates stay below kMaxCoordinate, so squares cannot overflow and hypot's care is not needed.
inline double length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }
// The left normal: the vector turned a quarter counter-clockwise.
inline Vec2 leftNormal(Vec2 a) { return {-a.y, a.x}; }

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// An angle brought into [0, 2 pi).
double normalizedAngle(double angle);

struct Box2 {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

// The shift from world coordinates to the local frame.
struct LocalFrame {
    double ox = 0.0;
    double oy = 0.0;

    Vec2 local(double x, double y) const { return {x - ox, y - oy}; }
    LoopVertex world(Vec2 p, double bulge) const { return {p.x + ox, p.y + oy, bulge}; }
};

struct Edge {
    Vec2 a, b;               // start and end
    double bulge = 0.0;      // 0: straight
    Vec2 centre;             // arcs only
    double radius = 0.0;     // arcs only
    double startAngle = 0.0; // direction of a seen from the centre
    double sweep = 0.0;      // signed included angle, positive counter-clockwise

    bool isArc() const { return bulge != 0.0; }
};

Edge makeEdge(Vec2 a, Vec2 b, double bulge);
// The edges of a loop, in the given frame, appended to `edges`.
void appendLoopEdges(const Loop& loop, const LocalFrame& frame, std::vector<Edge>& edges);

Box2 edgeBox(const Edge& e);
Vec2 edgeMidpoint(const Edge& e);
// Unit directions of travel at the start, at the end, and at a point of the edge.
Vec2 startDirection(const Edge& e);
Vec2 endDirection(const Edge& e);
Vec2 directionAt(const Edge& e, Vec2 p);
// Whether p, seen from an arc's centre, lies within the arc's span, give or take `tol` along the arc.
bool withinSweep(const Edge& arc, Vec2 p, double tol);
double distanceToEdge(const Edge& e, Vec2 p);

// The signed area between a bulge arc and its chord: positive for a counter-clockwise arc, which adds to
// the area of a counter-clockwise loop. Closed form; exact to rounding for bulges from 1e-300 to 1e150.
double circularSegmentArea(double chordSquared, double bulge);

// The bulge of an arc that turns through `sweep` (signed).
inline double bulgeOfSweep(double sweep) { return std::tan(sweep / 4.0); }

// The bulge of the arc from `start` to `end` about `centre`, counter-clockwise for turn +1, clockwise for
// -1. Taken from where the centre lies beside the chord, not from angles: an arc of nearly a whole turn
// keeps its centre and radius even when its chord is short.
double bulgeAbout(Vec2 start, Vec2 end, Vec2 centre, int turn);

} // namespace host::exact
