#pragma once
// The segment that continues a chain tangentially, dragged by its end: the start S and the direction of travel
// there are given, the user drags the end P. The preview is a two-vertex polyline: straight when P lies on the
// tangent line ahead of S (or behind it, when allowed), otherwise the arc tangent to the direction at S that
// ends at P. The tool reports the bulge and the direction of travel at P, so that a caller can chain on.

#include "host/application/DragTool.h"
#include "host/entities/LightweightPolyline.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <memory>
#include <optional>

namespace terrain {

class TERRAIN_API TangentSegmentTool : public host::DragTool {
public:
    // The direction of travel at the start (radians) and the start (world coordinates, plan); allowBehind
    // non-zero: a cursor on the tangent line behind the start still gives a straight segment.
    TangentSegmentTool(double tangentIn, const Point3& start, int allowBehind);

    // Drags the end. Accepted (host::drag::kNormal): the segment is appended to model space (resultId). Any other
    // status leaves the drawing as it was.
    int run();

    // A sample of the cursor, rubber-banded from the start: host::drag::kNoChange when it is where the last
    // sample of this tool was.
    int sampler() override;
    // The segment to the cursor; false (the preview stays) when the cursor is on the start, or behind it on
    // the tangent line without allowBehind (valid then 0).
    bool update() override;
    const host::Entity& preview() const override { return *polyline_; }

    const host::LightweightPolyline& polyline() const { return *polyline_; }
    const Point3& cursor() const { return cursor_; }
    EntityId resultId() const { return resultId_; }
    double bulge() const { return bulge_; }
    // The direction of travel at the end, in (-pi, pi].
    double tangentOut() const { return tangentOut_; }
    // 0 while the cursor lies behind the start on the tangent line without allowBehind, else 1.
    int valid() const { return valid_; }

private:
    // The preview before any sample: from the start along +x.
    void makePlaceholder();

    Point3 start_;
    double tangentIn_;
    int allowBehind_;
    Point3 cursor_;
    std::optional<Point3> lastSample_;
    std::unique_ptr<host::LightweightPolyline> polyline_;
    double bulge_ = 0.0;
    double tangentOut_;
    int valid_ = 1;
    EntityId resultId_;
};

} // namespace terrain
