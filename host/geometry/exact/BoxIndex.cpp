#include "host/geometry/exact/BoxIndex.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <utility>

namespace host::exact {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BgBox = bg::model::box<BoxPoint>;
using Entry = std::pair<BgBox, std::size_t>;
// Node capacity of the packed tree: small nodes suit the short edges of drawn outlines.
constexpr std::size_t kNodeCapacity = 8;

BgBox toBoost(const Box2& b) { return BgBox(BoxPoint(b.x0, b.y0), BoxPoint(b.x1, b.y1)); }
} // namespace

struct BoxIndex::Tree {
    bgi::rtree<Entry, bgi::linear<kNodeCapacity>> rtree;
    explicit Tree(const std::vector<Entry>& entries) : rtree(entries.begin(), entries.end()) {}
};

BoxIndex::BoxIndex(const std::vector<Box2>& boxes)
{
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        entries.emplace_back(toBoost(boxes[i]), i);
    tree_ = std::make_unique<Tree>(entries); // the range constructor packs the tree
}

BoxIndex::~BoxIndex() = default;

void BoxIndex::query(const Box2& box, std::vector<std::size_t>& found) const
{
    found.clear();
    tree_->rtree.query(bgi::intersects(toBoost(box)),
                       boost::make_function_output_iterator([&found](const Entry& e) { found.push_back(e.second); }));
}

} // namespace host::exact
