#include "terrain/curves/PolylineMakers.h"

#include "host/entities/PointEntity.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::values;

TEST(PolylineMakers, Constructors)
{
    Drawing d;
    PointArray pts;
    pts.append(Point3(0, 0, 5));
    pts.append(Point3(1, 0, 5));
    pts.append(Point3(1, 1, 5));
    const EntityId open = makePolyline(pts, doubles({0.5}));
    d.closed(1);
    ASSERT_FALSE(open.isNull());
    PointArray v;
    DoubleArray b;
    polylineVerticesAndBulges(open, v, b);
    EXPECT_EQ(values(b), (std::vector<double>{0.5, 0, 0})); // missing bulges count as 0
    EXPECT_EQ(v[0].z, 0.0);                                 // x and y used
    const EntityId closedId = makeClosedPolyline(pts, DoubleArray());
    {
        host::ObjectPtr<host::LightweightPolyline> pl;
        ASSERT_EQ(d.db.openObject(pl, closedId, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_TRUE(pl->isClosed());
        EXPECT_EQ(pl->linetypeId(), d.db.byLayerLinetypeId());
    }

    Point2Array plan;
    plan.append(Point2(0, 0));
    plan.append(Point2(4, 0));
    EntityId id;
    EXPECT_EQ(d.closed(makeLayerPolyline(plan, DoubleArray(), 0.3, "0", true, id)), 1);
    DoubleArray s, e;
    polylineWidths(id, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{0.3, 0.3}));
    // A width that is not finite draws as none, like a negative one, and every vertex is kept.
    for (const double unusable : {-2.0, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(d.closed(makeLayerPolyline(plan, DoubleArray(), unusable, "0", false, id)), 1) << unusable;
        EXPECT_EQ(polylineWidths(id, s, e), 1) << unusable;
        EXPECT_EQ(values(s), (std::vector<double>{0.0, 0.0})) << unusable;
        EXPECT_EQ(values(e), (std::vector<double>{0.0, 0.0})) << unusable;
    }
    EXPECT_EQ(d.closed(makeStyledPolylineClosed(plan, DoubleArray(), 1, 0.0, "Continuous", "0", false, id)), 1);
    {
        host::ObjectPtr<host::LightweightPolyline> pl;
        ASSERT_EQ(d.db.openObject(pl, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(pl->colorIndex(), 1);
        EXPECT_EQ(pl->linetypeId(), d.db.continuousLinetypeId());
        EXPECT_EQ(pl->layerId(), d.db.layerZeroId());
    }
    EXPECT_EQ(d.closed(makeUniformPolyline(plan, 1.0, 0.0, "no such layer", false, id)), 1);
    polylineVerticesAndBulges(id, v, b);
    EXPECT_EQ(values(b), (std::vector<double>{1.0, 0.0})); // an open polyline's last vertex starts no segment

    const EntityId marker = makePointMarker(Point3(1, 2, 3));
    d.closed(1);
    host::ObjectPtr<host::PointEntity> point;
    ASSERT_EQ(d.db.openObject(point, marker, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(point->colorIndex(), 3);
}

} // namespace
} // namespace terrain
