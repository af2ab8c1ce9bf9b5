#pragma once
// A packed static R-tree of boxes (Boost.Geometry, bulk-loaded), so that "which edges come near this
// one" costs a logarithmic search, not a scan. Boost stays behind this header.

#include "host/geometry/exact/EdgeGeometry.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace host::exact {

class BoxIndex {
public:
    explicit BoxIndex(const std::vector<Box2>& boxes);
    ~BoxIndex();
    BoxIndex(const BoxIndex&) = delete;
    BoxIndex& operator=(const BoxIndex&) = delete;

    // Indices of the boxes that overlap (or touch) `box`, in no particular order; `found` is emptied first.
    void query(const Box2& box, std::vector<std::size_t>& found) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

// The box grown by `margin` on every side.
inline Box2 grown(const Box2& b, double margin) { return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin}; }

} // namespace host::exact
