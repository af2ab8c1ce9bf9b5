#include "host/geometry/PreparedComposite.h"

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
            bands_.push_back(std::make_shared<const BandIndex>(composite_->segments(), direction.normal()));
}

std::vector<Vector2d> PreparedComposite::probeDirections() const
{
    std::vector<Vector2d> directions;
    for (const auto& band : bands_)
        directions.push_back(band->direction());
    return directions;
}

void PreparedComposite::candidates(const Curve2d& piece, FunctionRef<void(int)> visit) const
{
    if (const auto* l = std::get_if<Linear2d>(&piece)) {
        for (const auto& band : bands_)
            if (band->isAlong(*l)) {
                band->query(*l, visit);
                return;
            }
        index_->query(*l, visit);
        return;
    }
    index_->query(extents(piece), visit);
}

} // namespace host
