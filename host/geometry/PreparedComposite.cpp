#include "host/geometry/PreparedComposite.h"

#include "host/geometry/BoundaryCut.h"

namespace host {

PreparedComposite::PreparedComposite(Composite2d composite)
    : composite_(std::make_shared<const Composite2d>(std::move(composite))),
      index_(std::make_shared<const SegmentIndex>(composite_->segments()))
{}

PreparedComposite::PreparedComposite(const PreparedComposite& base, const std::vector<Vector2d>& probeDirections)
    : composite_(base.composite_), index_(base.index_)
{
    for (const Vector2d& direction : probeDirections)
        if (direction.lengthSquared() > 0.0)
            bands_.push_back(std::make_shared<const BandIndex>(*composite_, direction.normal()));
    // A closed curve probed along directions is an inside test's boundary: most of its questions are answered by
    // the grid. Its cells are judged with these directions before the grid is there to answer.
    if (composite_->isClosed() && !bands_.empty()) {
        grid_ = std::make_shared<const InsideGrid>(
            composite_->segments(), [&](const Point2d& p) { return insideByRayParity(*this, p, probeDirections); });
        gridDirections_ = probeDirections;
    }
}

std::optional<bool> PreparedComposite::knownSide(const Extents2d& box, const std::vector<Vector2d>& directions) const
{
    if (!grid_ || directions != gridDirections_)
        return std::nullopt;
    return grid_->sideOf(box);
}

std::vector<Vector2d> PreparedComposite::probeDirections() const
{
    std::vector<Vector2d> directions;
    for (const auto& band : bands_)
        directions.push_back(band->direction());
    return directions;
}

bool PreparedComposite::isPreparedFor(const std::vector<Vector2d>& probeDirections) const
{
    if (probeDirections.size() != bands_.size())
        return false;
    for (size_t i = 0; i < bands_.size(); ++i)
        if (probeDirections[i].lengthSquared() == 0.0 || !bands_[i]->isAlong(Linear2d::ray({}, probeDirections[i])) ||
            dot(probeDirections[i], bands_[i]->direction()) < 0.0)
            return false;
    return true;
}

const BandIndex* PreparedComposite::bandIndexAlong(const Linear2d& probe) const
{
    for (const auto& band : bands_)
        if (band->isAlong(probe))
            return band.get();
    return nullptr;
}

bool PreparedComposite::passesWithin(const Point2d& p, double distance) const
{
    Extents2d near;
    near.add(p);
    bool found = false;
    const auto test = [&](int i) {
        const Curve2d& s = composite_->segments()[static_cast<std::size_t>(i)];
        found = found || host::distance(pointAt(s, closestParam(s, p)), p) <= distance;
    };
    index_->query(near.grown(distance), test);
    for (int i : unbounded())
        test(i);
    return found;
}

void PreparedComposite::candidates(const Curve2d& piece, FunctionRef<void(int)> visit) const
{
    if (const auto* l = std::get_if<Linear2d>(&piece)) {
        if (const BandIndex* band = bandIndexAlong(*l))
            band->query(*l, visit);
        else
            index_->query(*l, visit);
        return;
    }
    index_->query(extents(piece), visit);
}

} // namespace host
