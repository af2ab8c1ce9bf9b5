#pragma once
// Points that are one within a tolerance: each point gets the id of its cluster (points chained by
// distances within the tolerance share one). Sorted on x, so about n log n for points that are spread out.

#include "host/geometry/exact/EdgeGeometry.h"

#include <cstddef>
#include <vector>

namespace host::exact {

// Disjoint sets of indices, joined pairwise; find gives a set's representative.
class UnionFind {
public:
    explicit UnionFind(std::size_t n);
    std::size_t find(std::size_t i);
    void unite(std::size_t a, std::size_t b) { root_[find(a)] = find(b); }

private:
    std::vector<std::size_t> root_;
};

// Ids are indices into `points` (the id of a cluster is one of its points).
std::vector<std::size_t> clusterPoints(const std::vector<Vec2>& points, double tol);

} // namespace host::exact
