#pragma once
// The exported edge of a service: internal functions answer with an optional value (or a host status); the
// service turns that into the 1 or 0 its callers expect, writing the value through its out parameter. A value
// that is not finite is no result: what cannot be computed in doubles gives the service's failure.

#include "host/core/Status.h"
#include "terrain/core/Values.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace terrain::detail {

inline int succeeded(bool ok) { return ok ? 1 : 0; }
inline int succeeded(host::ErrorStatus status) { return status == host::ErrorStatus::eOk ? 1 : 0; }

inline bool isFiniteResult(double v) { return std::isfinite(v); }
inline bool isFiniteResult(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
inline bool isFiniteResult(const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
// Values that are no numbers in doubles are always results.
inline bool isFiniteResult(const EntityId&) { return true; }
inline bool isFiniteResult(const std::string&) { return true; }
template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
bool isFiniteResult(T)
{
    return true;
}
template <class A, class B>
bool isFiniteResult(const std::pair<A, B>& values)
{
    return isFiniteResult(values.first) && isFiniteResult(values.second);
}

// 1 and the value through `out` when there is a finite one; 0 and `out` untouched otherwise.
template <class T, class Out>
int deliver(const std::optional<T>& value, Out& out)
{
    if (!value || !isFiniteResult(*value))
        return 0;
    out = *value;
    return 1;
}

// The same for a pair of values.
template <class A, class B, class OutA, class OutB>
int deliver(const std::optional<std::pair<A, B>>& values, OutA& first, OutB& second)
{
    if (!values || !isFiniteResult(*values))
        return 0;
    first = values->first;
    second = values->second;
    return 1;
}

// Room in the caller's array for `count` more elements, taken at once (appending one by one beyond the growth cap
// copies the array again and again). False when they cannot be held: more than an array counts, or no memory.
template <class Array>
bool reserveFor(Array& out, double count)
{
    const double needed = static_cast<double>(out.count()) + count;
    if (!(needed <= static_cast<double>(INT_MAX)))
        return false;
    if (needed > out.capacity())
        out.setCapacity(static_cast<int>(needed));
    return out.capacity() >= needed;
}

// The values into the caller's array (emptied first); false, with the array empty, when one is not finite or they
// cannot be held.
template <class Array, class Values>
bool fillArray(Array& out, const Values& values)
{
    out.setCount(0);
    for (const auto& v : values)
        if (!isFiniteResult(v))
            return false;
    if (!reserveFor(out, static_cast<double>(values.size())))
        return false;
    for (const auto& v : values)
        out.append(v);
    return true;
}

} // namespace terrain::detail
