#pragma once
// The arc through three points, dragged by its end: the first two points are given, the user drags the third
// and sees the arc through all three. The tool keeps the bulge of the arc as a polyline segment from the first
// point to the third.

#include "host/application/DragTool.h"
#include "host/entities/Arc.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <memory>

namespace terrain {

class TERRAIN_API ThreePointArcTool : public host::DragTool {
public:
    // The first and second point of the arc, world coordinates (plan).
    ThreePointArcTool(const Point3& p1, const Point3& p2);

    // Drags the third point. Accepted (host::drag::kNormal): the arc is appended to model space (arcId). Any
    // other status leaves the drawing as it was.
    int run();

    // A sample of the cursor into the third point: host::drag::kNoChange when it is where the third point is.
    int sampler() override;
    // The arc through the three points; false while they are in a line or two are one (the arc stays).
    bool update() override;
    const host::Entity& preview() const override { return *arc_; }

    const host::Arc& arc() const { return *arc_; }
    const Point3& thirdPoint() const { return p3_; }
    double bulge() const { return bulge_; }
    EntityId arcId() const { return arcId_; }

private:
    Point3 p1_;
    Point3 p2_;
    Point3 p3_;
    std::unique_ptr<host::Arc> arc_ = std::make_unique<host::Arc>();
    EntityId arcId_;
    double bulge_ = 0.0;
};

} // namespace terrain
