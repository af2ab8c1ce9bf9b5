// The one translation unit that sees CGAL: a general polygon set over circle-segment traits on an exact
// kernel. Everything crosses its boundary as plain doubles; bulge arcs go in exactly (their centres and
// squared radii are rational in the vertices and the bulge), results come out rounded once.
#include "host/geometry/exact/Booleans.h"
#include "host/geometry/exact/PieceLoops.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/General_polygon_set_2.h>
#include <CGAL/Gps_circle_segment_traits_2.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <variant>

namespace host::exact {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using FT = Kernel::FT;
using Exact = FT::ET;
using Traits = CGAL::Gps_circle_segment_traits_2<Kernel>;
using PolygonSet = CGAL::General_polygon_set_2<Traits>;
using Polygon = Traits::General_polygon_2;
using PolygonWithHoles = Traits::General_polygon_with_holes_2;
using Curve = Traits::Curve_2;
using XCurve = Traits::X_monotone_curve_2;
using ArcPoint = Traits::Point_2;
using Arrangement = PolygonSet::Arrangement_2;

// The centre of an arc as the curve stores it. The accessors are protected; a member pointer taken through
// a derived class reads them without building a lazy circle for every piece of the result.
struct CurveCentre : XCurve {
    static constexpr auto x = &CurveCentre::x0;
    static constexpr auto y = &CurveCentre::y0;
};

// Lazy numbers round to double from an interval. Within 64 units in the last place the middle is taken
// (off by at most 32 units: 1.5e-8 at 3.5e6, below the point tolerance there); a wider interval has the
// exact value computed first. Asking it for most vertices (a bound of 8 units) cost a fifth of a boolean.
constexpr double kTightInterval = 64.0 * 2.220446049250313e-16;

// `refine` makes the exact value known, which narrows the interval the number keeps.
template <typename Number, typename Refine>
double rounded(const Number& v, Refine refine)
{
    std::pair<double, double> i = CGAL::to_interval(v);
    if (i.second - i.first > kTightInterval * std::max(std::fabs(i.first), std::fabs(i.second))) {
        refine();
        i = CGAL::to_interval(v);
    }
    return (i.first + i.second) / 2.0;
}

double toDouble(const FT& v)
{
    return rounded(v, [&v] { v.exact(); });
}

double toDouble(const ArcPoint::CoordNT& v)
{
    return rounded(v, [&v] {
        v.alpha().exact();
        v.beta().exact();
        v.gamma().exact();
    });
}

void appendEdge(Polygon& polygon, const LoopVertex& p, const LoopVertex& q, const Traits& traits)
{
    if (p.bulge == 0.0) {
        polygon.push_back(XCurve(Kernel::Point_2(p.x, p.y), Kernel::Point_2(q.x, q.y)));
        return;
    }
    // Centre: chord midpoint plus the chord's left normal times (1 - b^2) / (4 b); squared radius to p.
    // Computed exactly here, so the lazy numbers start from known exact values instead of a chain of
    // operations that the kernel would have to evaluate again at every degenerate comparison.
    const Exact ax(p.x), ay(p.y), bx(q.x), by(q.y), bulge(p.bulge);
    const Exact k = (Exact(1) - bulge * bulge) / (Exact(4) * bulge);
    const Exact cx = (ax + bx) / 2 - (by - ay) * k, cy = (ay + by) / 2 + (bx - ax) * k;
    const Exact squaredRadius = (ax - cx) * (ax - cx) + (ay - cy) * (ay - cy);
    const Kernel::Circle_2 circle(Kernel::Point_2(FT(cx), FT(cy)), FT(squaredRadius),
                                  p.bulge > 0.0 ? CGAL::COUNTERCLOCKWISE : CGAL::CLOCKWISE);
    const Curve arc(circle, ArcPoint(FT(p.x), FT(p.y)), ArcPoint(FT(q.x), FT(q.y)));
    std::vector<boost::variant<ArcPoint, XCurve>> pieces;
    traits.make_x_monotone_2_object()(arc, std::back_inserter(pieces));
    for (const auto& piece : pieces)
        if (const XCurve* cv = boost::get<XCurve>(&piece))
            polygon.push_back(*cv);
}

Polygon toPolygon(const Loop& loop, const Traits& traits)
{
    Polygon polygon;
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i)
        appendEdge(polygon, v[i], v[(i + 1) % v.size()], traits);
    return polygon;
}

PolygonWithHoles toPolygonWithHoles(const Face& face, const Traits& traits)
{
    std::vector<Polygon> holes;
    for (const Loop& hole : face.holes)
        holes.push_back(toPolygon(hole, traits));
    return PolygonWithHoles(toPolygon(face.outer, traits), holes.begin(), holes.end());
}

// A checked shape as a polygon set: one face goes in directly, several are joined (they may overlap).
PolygonSet toPolygonSet(const Shape& shape, const Traits& traits)
{
    if (shape.faces.size() == 1)
        return PolygonSet(toPolygonWithHoles(shape.faces[0], traits));
    std::vector<PolygonWithHoles> faces;
    for (const Face& f : shape.faces)
        faces.push_back(toPolygonWithHoles(f, traits));
    PolygonSet set;
    if (!faces.empty())
        set.join(faces.begin(), faces.end());
    return set;
}

// A lone face goes straight into the operation, which saves building a second polygon set for it.
template <typename Operand>
void apply(PolygonSet& result, const Operand& other, BooleanOperation operation)
{
    switch (operation) {
    case BooleanOperation::Unite:
        result.join(other);
        break;
    case BooleanOperation::Intersect:
        result.intersection(other);
        break;
    case BooleanOperation::Subtract:
        result.difference(other);
        break;
    }
}

// One boundary cycle of the arrangement, each piece taken in the direction the cycle runs.
template <typename Circulator>
std::vector<BoundaryPiece> cycleOf(Circulator first)
{
    std::vector<BoundaryPiece> cycle;
    Circulator he = first;
    do {
        const auto& source = he->source()->point();
        BoundaryPiece piece{toDouble(source.x()), toDouble(source.y()), 0.0, 0.0, 0};
        const XCurve& cv = he->curve();
        if (cv.is_circular()) {
            piece.cx = toDouble((cv.*CurveCentre::x)());
            piece.cy = toDouble((cv.*CurveCentre::y)());
            const bool alongCurve = (he->direction() == CGAL::ARR_LEFT_TO_RIGHT) == cv.is_directed_right();
            const int turn = cv.orientation() == CGAL::COUNTERCLOCKWISE ? 1 : -1;
            piece.turn = alongCurve ? turn : -turn;
        }
        cycle.push_back(piece);
    } while (++he != first);
    return cycle;
}

Shape toShape(const PolygonSet& set)
{
    Shape shape;
    const Arrangement& arrangement = set.arrangement();
    for (auto f = arrangement.faces_begin(); f != arrangement.faces_end(); ++f) {
        if (!f->contained() || f->is_unbounded())
            continue;
        std::vector<std::vector<BoundaryPiece>> cycles{cycleOf(f->outer_ccb())};
        for (auto hole = f->inner_ccbs_begin(); hole != f->inner_ccbs_end(); ++hole)
            cycles.push_back(cycleOf(*hole));
        for (Face& face : facesFromCycles(cycles))
            shape.faces.push_back(std::move(face));
    }
    return shape;
}

ShapeResult failure(ExactStatus status)
{
    ShapeResult out;
    out.fault.status = status;
    return out;
}

// Runs the exact part. Its arithmetic allocates without bound: what CGAL throws (out of memory, a broken
// assumption) becomes a refusal, and nothing half made is returned.
template <typename Work>
ShapeResult guarded(Work work)
{
    try {
        return work();
    } catch (const std::exception&) {
        return failure(ExactStatus::KernelFailure);
    }
}

// Checks every operand; the first refusal comes back with the operand's index.
Fault checkOperands(const std::vector<const Shape*>& operands, std::vector<Shape>& clean)
{
    for (std::size_t k = 0; k < operands.size(); ++k) {
        ShapeResult checked = checkShape(*operands[k]);
        if (!checked.fault.ok()) {
            checked.fault.operand = k;
            return checked.fault;
        }
        clean.push_back(std::move(checked.shape));
    }
    return {};
}

} // namespace

// The exact form: a face taken from doubles goes into operations as a polygon with holes (no arrangement is
// built for it until it is the first operand), a result stays the polygon set its operation left.
class ExactShape {
public:
    explicit ExactShape(PolygonWithHoles face) : form_(std::move(face)) {}
    explicit ExactShape(PolygonSet set) : form_(std::move(set)) {}

    PolygonSet set() const
    {
        if (const auto* face = std::get_if<PolygonWithHoles>(&form_))
            return PolygonSet(*face);
        return std::get<PolygonSet>(form_);
    }
    // Runs the operation with this shape as the second operand.
    void applyTo(PolygonSet& result, BooleanOperation operation) const
    {
        std::visit([&](const auto& operand) { apply(result, operand, operation); }, form_);
    }
    bool isEmpty() const
    {
        const auto* set = std::get_if<PolygonSet>(&form_);
        return set != nullptr && set->is_empty();
    }

private:
    std::variant<PolygonWithHoles, PolygonSet> form_;
};

namespace {

ExactResult refusedExact(Fault fault) { return {fault, nullptr}; }

// Runs exact work that makes a shape; what CGAL throws becomes a refusal, as in `guarded`.
template <typename Work>
ExactResult guardedExact(Work work)
{
    try {
        return {{}, work()};
    } catch (const std::exception&) {
        return refusedExact({ExactStatus::KernelFailure, 0, 0, 0, 0});
    }
}

ExactShapePtr exactOf(const Shape& checked, const Traits& traits)
{
    if (checked.faces.size() == 1)
        return std::make_shared<const ExactShape>(toPolygonWithHoles(checked.faces[0], traits));
    return std::make_shared<const ExactShape>(toPolygonSet(checked, traits));
}

} // namespace

ShapeResult combineShapes(const Shape& first, const Shape& second, BooleanOperation operation)
{
    std::vector<Shape> clean;
    const Fault fault = checkOperands({&first, &second}, clean);
    if (!fault.ok())
        return {fault, {}};
    return guarded([&] {
        const Traits traits;
        PolygonSet result = toPolygonSet(clean[0], traits);
        if (clean[1].faces.size() == 1)
            apply(result, toPolygonWithHoles(clean[1].faces[0], traits), operation);
        else
            apply(result, toPolygonSet(clean[1], traits), operation);
        return ShapeResult{{}, toShape(result)};
    });
}

ShapeResult uniteShapes(const std::vector<Shape>& shapes)
{
    std::vector<const Shape*> operands;
    for (const Shape& s : shapes)
        operands.push_back(&s);
    std::vector<Shape> clean;
    const Fault fault = checkOperands(operands, clean);
    if (!fault.ok())
        return {fault, {}};
    Shape all;
    for (Shape& s : clean)
        for (Face& f : s.faces)
            all.faces.push_back(std::move(f));
    return guarded([&] { return ShapeResult{{}, toShape(toPolygonSet(all, Traits()))}; });
}

ExactResult exactShapeOf(const Shape& shape)
{
    const ShapeResult checked = checkShape(shape);
    if (!checked.fault.ok())
        return refusedExact(checked.fault);
    return exactShapeOfChecked(checked.shape);
}

ExactResult exactShapeOfChecked(const Shape& checked)
{
    return guardedExact([&] { return exactOf(checked, Traits()); });
}

ExactResult combineExact(const ExactShape& first, const ExactShape& second, BooleanOperation operation)
{
    return guardedExact([&] {
        PolygonSet result = first.set();
        second.applyTo(result, operation);
        return std::make_shared<const ExactShape>(std::move(result));
    });
}

ExactResult uniteExact(const std::vector<ExactShapePtr>& shapes)
{
    for (std::size_t k = 0; k < shapes.size(); ++k)
        if (shapes[k] == nullptr)
            return refusedExact({ExactStatus::Degenerate, k, 0, 0, 0});
    return guardedExact([&] {
        PolygonSet result;
        for (const ExactShapePtr& s : shapes)
            s->applyTo(result, BooleanOperation::Unite);
        return std::make_shared<const ExactShape>(std::move(result));
    });
}

ShapeResult roundedShape(const ExactShape& shape)
{
    return guarded([&] { return ShapeResult{{}, toShape(shape.set())}; });
}

bool isEmpty(const ExactShape& shape) { return shape.isEmpty(); }

} // namespace host::exact
