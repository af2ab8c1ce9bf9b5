#pragma once
// Reads a fuzzer's bytes front to back as hostile values: each number is a selector byte that picks one of the
// values geometry dreads (zero, tiny and huge magnitudes, the working range's edge, values whose squares overflow,
// infinities, NaN), a small grid value (so that vertices repeat and line up), or the raw bits of the next eight
// bytes. Past the end every read gives zero, so any input decodes to something. The seed script
// (fuzz/seeds/make_seeds.py) writes inputs in this format.

#include "host/geometry/Matrix3d.h"
#include "host/geometry/Vectors.h"

#include <cstddef>
#include <cstdint>

namespace fuzz {

class HostileBytes {
public:
    HostileBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return next_ >= size_; }
    std::uint8_t byte() { return next_ < size_ ? data_[next_++] : 0; }
    // A whole number in [0, count) (count > 0).
    int below(int count) { return byte() % count; }
    bool flag() { return (byte() & 1) != 0; }

    double number();
    host::Point2d point2();
    host::Point3d point3();
    host::Vector3d vector3() { return point3().asVector(); }
    // A matrix from a family (translation, rotation, scaling, mirroring, raw entries) with hostile values.
    host::Matrix3d matrix();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Selectors of number(): below kPaletteSize a palette value, then kGridSize grid values (-8 to 7.5 in halves), then
// the raw bits of the next eight bytes.
inline constexpr int kPaletteSize = 32;
inline constexpr int kGridSize = 32;

} // namespace fuzz
