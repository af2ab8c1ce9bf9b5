#pragma once
// The body every fuzz target shares: a drawing from the first bytes, then service calls decoded from the rest until
// they run out, each checked (Invariants.h), and the drawing's kept geometry checked at the end.

#include "fuzz/HostileDrawing.h"
#include "fuzz/Invariants.h"

#include <cstddef>
#include <cstdint>

namespace fuzz {

// `call(drawing, in)` decodes one call, makes it and checks it.
template <class Call>
int runServices(const std::uint8_t* data, std::size_t size, Call call)
{
    HostileBytes in(data, size);
    HostileDrawing drawing(in);
    while (!in.empty()) {
        call(drawing, in);
        drawing.releaseCurves();
    }
    checkKeptGeometry(drawing);
    return 0;
}

} // namespace fuzz
