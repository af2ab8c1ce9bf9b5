#pragma once
// Small drawings for the hatch and region tests: a database, entities appended by one call, and the two places
// every figure is tested at.

#include "host/database/Database.h"
#include "host/entities/Append.h"
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/geometry/exact/tests/ExactCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace host::testing {

using exact::testing::booleanAccuracy;
using exact::testing::kPlacements;
using exact::testing::lensArea;
using exact::testing::Placement;

// Relative accuracy of exact areas of entities (closed forms; edge loops sum per edge).
inline constexpr double kAreaAccuracy = 1e-12;

// The area an entity reports, or -1 when it refuses.
template <class T>
double areaOf(const T& entity)
{
    double area = -1.0;
    EXPECT_EQ(entity.getArea(area), ErrorStatus::eOk);
    return area;
}

// A drawing whose tests build their entities at one placement and check that nothing stays open.
class AreaDrawing {
public:
    explicit AreaDrawing(const Placement& at) : at_(at) {}
    ~AreaDrawing() { EXPECT_EQ(db.openObjectCount(), 0); }

    Database db;

    Point3d p(double x, double y, double z = 0.0) const { return {at_.x + x, at_.y + y, z}; }
    Point2d q(double x, double y) const { return {at_.x + x, at_.y + y}; }

    template <class T>
    ObjectId add(std::unique_ptr<T> entity)
    {
        ObjectId id;
        EXPECT_EQ(appendToModelSpace(db, entity, id), ErrorStatus::eOk);
        return id;
    }
    ObjectId line(double x0, double y0, double x1, double y1, double z = 0.0)
    {
        return add(std::make_unique<Line>(p(x0, y0, z), p(x1, y1, z)));
    }
    // Counter-clockwise from a0 to a1 (radians).
    ObjectId arc(double cx, double cy, double r, double a0, double a1, double z = 0.0)
    {
        return add(std::make_unique<Arc>(p(cx, cy, z), Vector3d::zAxis(), r, a0, a1));
    }
    ObjectId circle(double cx, double cy, double r, double z = 0.0)
    {
        return add(std::make_unique<Circle>(p(cx, cy, z), Vector3d::zAxis(), r));
    }
    ObjectId polyline(const std::vector<Point2d>& local, const std::vector<double>& bulges, bool closed,
                      double elevation = 0.0)
    {
        auto poly = std::make_unique<LightweightPolyline>();
        for (std::size_t i = 0; i < local.size(); ++i)
            poly->addVertexAt(static_cast<int>(i), q(local[i].x, local[i].y), i < bulges.size() ? bulges[i] : 0.0);
        poly->setClosed(closed);
        poly->setElevation(elevation);
        return add(std::move(poly));
    }
    ObjectId rectangle(double x0, double y0, double x1, double y1)
    {
        return polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}, true);
    }

private:
    Placement at_;
};

} // namespace host::testing
