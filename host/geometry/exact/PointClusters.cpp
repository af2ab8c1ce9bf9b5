#include "host/geometry/exact/PointClusters.h"

#include <algorithm>
#include <numeric>

namespace host::exact {

UnionFind::UnionFind(std::size_t n) : root_(n) { std::iota(root_.begin(), root_.end(), 0); }

std::size_t UnionFind::find(std::size_t i)
{
    while (root_[i] != i)
        i = root_[i] = root_[root_[i]]; // halve the path on the way
    return i;
}

std::vector<std::size_t> clusterPoints(const std::vector<Vec2>& points, double tol)
{
    const std::size_t n = points.size();
    UnionFind sets(n);
    std::vector<std::size_t> byX(n);
    std::iota(byX.begin(), byX.end(), 0);
    std::sort(byX.begin(), byX.end(), [&points](std::size_t a, std::size_t b) { return points[a].x < points[b].x; });
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n && points[byX[j]].x - points[byX[i]].x <= tol; ++j)
            if (distance(points[byX[i]], points[byX[j]]) <= tol)
                sets.unite(byX[i], byX[j]);
    std::vector<std::size_t> cluster(n);
    for (std::size_t i = 0; i < n; ++i)
        cluster[i] = sets.find(i);
    return cluster;
}

} // namespace host::exact
