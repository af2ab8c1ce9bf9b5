#include "host/geometry/PlaneProjection.h"

#include "host/geometry/Conic.h"

#include <cmath>

namespace host {

PlanMap PlanMap::between(const Frame& from, const Frame& to)
{
    const Point3d o = from.fromPlane({0, 0});
    const Point2d o2 = to.toPlane(o);
    return {o2, to.toPlane(o + from.xAxis()) - o2, to.toPlane(o + from.yAxis()) - o2};
}

bool PlanMap::isSimilarity() const
{
    const double a = ex.lengthSquared(), b = ey.lengthSquared();
    return std::fabs(a - b) <= kSimilarityTolerance * (a + b) &&
           std::fabs(dot(ex, ey)) <= kSimilarityTolerance * (a + b);
}

Curve2d mapCurve(const Curve2d& c, const PlanMap& m)
{
    if (const auto* l = std::get_if<Linear2d>(&c)) {
        const Vector2d d = m.apply(l->direction);
        const double scale = d.length();
        if (scale == 0.0 || l->isPoint())
            return Linear2d::segment(m.apply(l->origin), m.apply(l->origin));
        return Linear2d{m.apply(l->origin), d / scale, l->uStart * scale, l->uEnd * scale};
    }
    const ConicPiece2d k = *conicOf(c);
    const bool circular = std::holds_alternative<Arc2d>(c) && m.isSimilarity();
    return principalForm({m.apply(k.centre), m.apply(k.x), m.apply(k.y), k.sweep}, circular);
}

Composite2d projectedPlan(const SpaceCurve& c, const Frame& p)
{
    if (const PlanarForm* f = c.planar()) {
        const PlanMap m = PlanMap::between(f->plane, p);
        std::vector<Curve2d> mapped;
        for (const Curve2d& s : f->composite().segments())
            mapped.push_back(mapCurve(s, m));
        return Composite2d::fromSegments(std::move(mapped), f->composite().isClosed());
    }
    const ChainForm& chain = *c.chain();
    if (chain.unbounded != ChainForm::Unbounded::No) {
        const Point2d base = p.toPlane(chain.vertices[0]);
        const Vector2d d = p.toPlane(chain.vertices[1]) - base;
        if (d.lengthSquared() == 0.0)
            return Composite2d::fromCurve(Linear2d::segment(base, base));
        return Composite2d::fromCurve(chain.unbounded == ChainForm::Unbounded::End ? Linear2d::ray(base, d)
                                                                                   : Linear2d::line(base, d));
    }
    std::vector<Point2d> v;
    for (size_t i = 0; i + (chain.closed ? 1 : 0) < chain.vertices.size(); ++i)
        v.push_back(p.toPlane(chain.vertices[i]));
    Composite2d plan;
    Composite2d::fromVertices(v, {}, chain.closed, plan);
    return plan;
}

std::shared_ptr<const PreparedComposite> preparedPlanIn(const SpaceCurve& c, const Frame& p)
{
    if (const PlanarForm* f = c.planar()) {
        // The common case first: a plan curve (normal +z) seen in the world XY plane.
        const bool worldXY = p.normal() == Vector3d::zAxis() && p.origin().x == 0.0 && p.origin().y == 0.0;
        const bool planCurve =
            f->plane.normal() == Vector3d::zAxis() && f->plane.origin().x == 0.0 && f->plane.origin().y == 0.0;
        if ((worldXY && planCurve) || PlanMap::between(f->plane, p).isIdentity())
            return f->plan;
    }
    return std::make_shared<const PreparedComposite>(projectedPlan(c, p));
}

} // namespace host
