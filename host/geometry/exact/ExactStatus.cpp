#include "host/geometry/exact/ExactStatus.h"

namespace host::exact {

const char* describe(ExactStatus status)
{
    switch (status) {
    case ExactStatus::Ok:
        return "ok";
    case ExactStatus::NotFinite:
        return "a coordinate or bulge is not a finite number";
    case ExactStatus::OutOfRange:
        return "a coordinate or arc lies beyond the largest coordinate taken";
    case ExactStatus::Degenerate:
        return "the loop encloses no area";
    case ExactStatus::SelfCrossing:
        return "the loop crosses or touches itself";
    case ExactStatus::LoopsCross:
        return "two loops cross or share a stretch of boundary";
    case ExactStatus::HoleOutside:
        return "a hole is not inside its outer loop or lies in another hole";
    case ExactStatus::Open:
        return "the curves do not close into a loop";
    case ExactStatus::Branched:
        return "three or more curve ends meet at one point";
    case ExactStatus::KernelFailure:
        return "the exact arithmetic failed";
    }
    return "unknown status";
}

} // namespace host::exact
