/*
 * Translates between named coordinate system records, which hold an origin and axis vectors, and
 * the caller's form of an origin and a plan angle in degrees. Listing turns axes into angles with
 * listedAngle. Setting checks every entry and then rebuilds the axes with rotated. The origin
 * conversion comes in as a function, so the full and plan variants share listRecords and
 * putRecords.
 */
#include "terrain/services/NamedUcs.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsViews.h"
#include "terrain/core/Results.h"

#include <cmath>

namespace terrain {

using detail::Drawing;
using detail::NamedUcs;

namespace {

constexpr double kDegreesPerRadian = 180.0 / host::kPi;

// The listed angle: the one-argument arc tangent, so it never leaves (-90, 90) but at an x axis without x.
double listedAngle(const host::Vector3d& xAxis)
{
    if (xAxis.x == 0.0)
        return xAxis.y > 0.0 ? 90.0 : xAxis.y < 0.0 ? -90.0 : 0.0;
    // The quotient drops the quadrant: (-1, -1) gives atan(1), 45 degrees, as (1, 1) does, and
    // (-1, 0) gives 0.
    return std::atan(xAxis.y / xAxis.x) * kDegreesPerRadian;
}

template <class Origins, class ToOrigin>
int listRecords(TextList& names, Origins& origins, DoubleArray& angles, ToOrigin toOrigin)
{
    // The lists are emptied even when the records cannot be read, so a 0 result leaves them empty.
    names.removeAll();
    origins.setCount(0);
    angles.setCount(0);
    const std::optional<std::vector<NamedUcs>> records = detail::namedUcsRecords(Drawing());
    if (!records)
        return 0;
    for (const NamedUcs& ucs : *records) {
        names.add(ucs.name);
        origins.append(toOrigin(ucs.origin));
        angles.append(listedAngle(ucs.xAxis));
    }
    return detail::succeeded(!records->empty());
}

NamedUcs rotated(const std::string& name, const host::Point3d& origin, double degrees)
{
    const double a = degrees / kDegreesPerRadian;
    // For 90 degrees the x axis is about (0, 1, 0) and the y axis about (-1, 0, 0).
    return {name, origin, host::Vector3d(std::cos(a), std::sin(a), 0.0).normal(),
            host::Vector3d(-std::sin(a), std::cos(a), 0.0).normal()};
}

// Every record checked before any is written, so a bad entry changes nothing.
template <class Origins, class ToPoint>
int putRecords(const TextList& names, const Origins& origins, const DoubleArray& angles, ToPoint toPoint)
{
    // Origins or angles beyond the count of names are ignored.
    if (origins.count() < names.count() || angles.count() < names.count())
        return 0;
    std::vector<NamedUcs> records;
    for (int i = 0; i < names.count(); ++i) {
        const host::Point3d origin = toPoint(origins[i]);
        if (names.at(i).empty() || !host::isFinite(origin) || !std::isfinite(angles[i]))
            return 0;
        records.push_back(rotated(names.at(i), origin, angles[i]));
    }
    const Drawing drawing;
    bool all = true;
    for (const NamedUcs& ucs : records)
        all = detail::putNamedUcs(drawing, ucs) == host::ErrorStatus::eOk && all;
    return detail::succeeded(all);
}

} // namespace

int listNamedUcs(TextList& names, PointArray& origins, DoubleArray& angles)
{
    return listRecords(names, origins, angles, [](const host::Point3d& p) { return fromHost(p); });
}

int listNamedUcsPlan(TextList& names, Point2Array& origins, DoubleArray& angles)
{
    return listRecords(names, origins, angles, [](const host::Point3d& p) { return Point2(p.x, p.y); });
}

int ucsIdByName(const std::string& name, EntityId& id)
{
    const Drawing drawing;
    return detail::deliver(detail::recordId(drawing, drawing.database().ucsTableId(), name), id);
}

int setNamedUcs(const TextList& names, const PointArray& origins, const DoubleArray& angles)
{
    return putRecords(names, origins, angles, [](const Point3& p) { return toHost(p); });
}

int setNamedUcsPlan(const TextList& names, const Point2Array& origins, const DoubleArray& angles)
{
    return putRecords(names, origins, angles, [](const Point2& p) { return host::Point3d(p.x, p.y, 0.0); });
}

int deleteNamedUcs(const TextList& names)
{
    const Drawing drawing;
    bool erased = false;
    for (int i = 0; i < names.count(); ++i)
        erased = detail::eraseNamedUcs(drawing, names.at(i)) == host::ErrorStatus::eOk || erased;
    return detail::succeeded(erased);
}

int currentUcsAngle(double& angle)
{
    const std::optional<NamedUcs> ucs = detail::currentNamedUcs(Drawing());
    // The angle comes from the host's plan angle, not listedAngle, so it is in radians over the
    // full turn.
    return detail::deliver(ucs ? std::optional<double>(ucs->xAxis.toPlan().angle()) : std::nullopt, angle);
}

int currentUcsAxes(Point3& xAxis, Point3& yAxis)
{
    const std::optional<NamedUcs> ucs = detail::currentNamedUcs(Drawing());
    if (!ucs)
        return 0;
    // Adding the vector to the zero point gives a point with the vector's coordinates. Both outs
    // stay as they were when there is no record.
    xAxis = fromHost(host::Point3d() + ucs->xAxis);
    yAxis = fromHost(host::Point3d() + ucs->yAxis);
    return 1;
}

} // namespace terrain
