#pragma once
// The exported edge of a service: internal functions answer with an optional value (or a host status); the
// service turns that into the 1 or 0 its callers expect, writing the value through its out parameter.

#include "host/core/Status.h"

#include <optional>
#include <utility>

namespace terrain::detail {

inline int succeeded(bool ok) { return ok ? 1 : 0; }
inline int succeeded(host::ErrorStatus status) { return status == host::ErrorStatus::eOk ? 1 : 0; }

// 1 and the value through `out` when there is one; 0 and `out` untouched otherwise.
template <class T, class Out>
int deliver(const std::optional<T>& value, Out& out)
{
    if (!value)
        return 0;
    out = *value;
    return 1;
}

// The same for a pair of values.
template <class A, class B, class OutA, class OutB>
int deliver(const std::optional<std::pair<A, B>>& values, OutA& first, OutB& second)
{
    if (!values)
        return 0;
    first = values->first;
    second = values->second;
    return 1;
}

} // namespace terrain::detail
