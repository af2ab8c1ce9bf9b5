#pragma once
// What must hold after every service call, whatever the input: the call closed everything it opened, it answered
// 1 or 0, a success delivered finite values, and what the drawing keeps lies in the host's working range. A broken
// invariant aborts with its name, which the fuzzer reports with the input that broke it.

#include "fuzz/HostileDrawing.h"
#include "terrain/core/Arrays.h"

namespace fuzz {

// Aborts, naming the invariant, unless it holds.
void require(bool holds, const char* invariant, const char* service);

bool isFiniteValue(double v);
bool isFiniteValue(const terrain::Point3& p);
bool isFiniteValue(const terrain::PointArray& points);
bool isFiniteValue(const terrain::DoubleArray& values);

// After a call of `service` that answered `result`: nothing left open but what the drawing holds, a result of 1 or
// 0, and on success finite outputs.
template <class... Outputs>
void checkCall(const HostileDrawing& drawing, const char* service, int result, const Outputs&... outputs)
{
    require(drawing.database().openObjectCount() == drawing.heldCount(), "every object opened is closed", service);
    require(result == 0 || result == 1, "the result is 1 or 0", service);
    require(result == 0 || (isFiniteValue(outputs) && ...), "a success delivers finite values", service);
}

// Every entity the drawing keeps answers its extents finite, or refuses.
void checkKeptGeometry(const HostileDrawing& drawing);

} // namespace fuzz
