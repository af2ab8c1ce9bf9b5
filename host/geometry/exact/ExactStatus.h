#pragma once
// Why the exact-area kernel refused its input, and where. Every refusal is a value, never an exception.

#include <cstddef>

namespace host::exact {

enum class ExactStatus {
    Ok,
    NotFinite,     // a coordinate or bulge is NaN or infinite
    OutOfRange,    // a coordinate or an arc's extent lies beyond kMaxCoordinate
    Degenerate,    // after dropping zero-length edges the loop has fewer than two edges or no area
    SelfCrossing,  // the loop crosses, overlaps or touches itself away from its neighbouring vertices
    LoopsCross,    // two loops of one face or hatch cross each other or share a stretch of boundary
    HoleOutside,   // a hole is not inside its face's outer loop, or lies inside another hole
    Open,          // curves that do not close into a loop end to end
    Branched,      // curves meeting three or more at one end, so no single loop is defined there
    KernelFailure, // the exact arithmetic gave up (out of memory); nothing was produced
};

// A short English reason, for messages and test output.
const char* describe(ExactStatus status);

// Where a refusal applies, in the caller's own numbering. Fields that do not apply stay 0.
struct Fault {
    ExactStatus status = ExactStatus::Ok;
    std::size_t operand = 0; // which shape of a boolean (0 first, 1 second)
    std::size_t face = 0;    // face of that shape
    std::size_t loop = 0;    // loop of a list; within a face 0 is the outer loop, 1.. the holes
    std::size_t vertex = 0;  // first vertex of the offending edge

    bool ok() const { return status == ExactStatus::Ok; }
};

} // namespace host::exact
