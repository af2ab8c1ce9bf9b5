/*
 * Turns a selection mode, its plan points and a filter into a list of model-space entity ids. All
 * and Last walk the model-space block's entity list directly. The area, polygon and fence modes
 * ask the database's spatial index for candidates by box, and every mode but a plain window then
 * tests each candidate's plan geometry against a selection shape. Every candidate goes through one
 * shared step before its id is kept: missing or erased entities are dropped, area modes also drop
 * unseen ones, and the filter is applied.
 */
#include "host/application/selection/Selector.h"

#include "host/application/selection/SpatialIndex.h"
#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/entities/Curve.h"
#include "host/geometry/SelectionShape.h"

#include <algorithm>

namespace host {
namespace {

// An entity whose layer id does not resolve to a layer record counts as seen whenever the entity
// itself is visible.
bool isSeen(const Database& database, const Entity& entity)
{
    const auto* layer = dynamic_cast<const LayerTableRecord*>(database.peek(entity.layerId()));
    return entity.isVisible() && (layer == nullptr || (!layer->isOff() && !layer->isFrozen()));
}

// Where an entity lies with respect to the shape: curves by their plan geometry, other kinds by their box.
ShapeRelation relate(const Entity& entity, const Extents2d& box, const SelectionShape& shape)
{
    // A curve whose prepared plan cannot be had falls through to the box test below rather than
    // being reported outside.
    if (const auto* curve = dynamic_cast<const Curve*>(&entity)) {
        std::shared_ptr<const PreparedComposite> plan;
        if (curve->getPreparedPlan({}, plan) == ErrorStatus::eOk)
            return shape.relate(*plan);
    }
    // A box with min equal to max is tested as one point rather than as an outline whose four
    // corners coincide.
    if (box.min == box.max)
        return shape.relate(box.min);
    const std::vector<Point2d> corners = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    Composite2d outline;
    // If the box outline cannot be built, the entity is treated as outside the shape.
    if (Composite2d::fromVertices(corners, {}, true, outline) != CompositeBuild::Ok)
        return ShapeRelation::Outside;
    return shape.relate(PreparedComposite(std::move(outline)));
}

// Inclusive on every side, so a box touching the window's edge, or a flat box lying on it, counts
// as within.
bool boxWithin(const Extents2d& inner, const Extents2d& outer)
{
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Modes not listed (All, Last) need no points.
std::size_t pointsNeeded(SelectionMode mode)
{
    switch (mode) {
    case SelectionMode::Window:
    case SelectionMode::Crossing:
    case SelectionMode::Fence:
        return 2;
    case SelectionMode::WindowPolygon:
    case SelectionMode::CrossingPolygon:
        return 3;
    default:
        return 0;
    }
}

// Empty when the model-space id does not resolve to a block record.
std::vector<ObjectId> modelSpaceEntities(const Database& database)
{
    const auto* modelSpace = dynamic_cast<const BlockTableRecord*>(database.peek(database.modelSpaceId()));
    return modelSpace != nullptr ? modelSpace->entityIds() : std::vector<ObjectId>();
}

} // namespace

std::vector<ObjectId> selectEntities(Database& database, SelectionMode mode, const std::vector<Point2d>& points,
                                     const SelectionFilter& filter)
{
    std::vector<ObjectId> selected;
    // Only the area, polygon and fence searches pass true here, so All and Last ignore visibility
    // and layer state.
    auto take = [&](ObjectId id, bool graphic) {
        const auto* entity = dynamic_cast<const Entity*>(database.peek(id));
        if (entity != nullptr && !entity->isErased() && (!graphic || isSeen(database, *entity)) &&
            filter.passes(database, *entity))
            selected.push_back(id);
    };
    if (mode == SelectionMode::All || mode == SelectionMode::Last) {
        std::vector<ObjectId> all = modelSpaceEntities(database);
        // Last keeps only the final id in model-space order: of [a, b, c] only c remains. With no
        // entities the list stays empty.
        if (mode == SelectionMode::Last && !all.empty())
            all.erase(all.begin(), all.end() - 1);
        for (ObjectId id : all)
            take(id, false);
        return selected;
    }
    // One point short, or any NaN or infinite coordinate, returns the empty list before the index
    // is built or touched.
    if (points.size() < pointsNeeded(mode) ||
        !std::all_of(points.begin(), points.end(), [](const Point2d& p) { return isFinite(p); }))
        return selected;
    SpatialIndex& index = SpatialIndex::of(database);
    if (mode == SelectionMode::Window || mode == SelectionMode::Crossing) {
        Extents2d window;
        window.add(points[0]);
        window.add(points[1]);
        if (mode == SelectionMode::Window) {
            // Window relies on the index's covered-by search alone: a box wholly inside the window
            // means the entity is too.
            index.within(window, [&](ObjectId id, const Extents2d&) { take(id, true); });
        } else {
            const SelectionShape shape = SelectionShape::polygon(
                {window.min, {window.max.x, window.min.y}, window.max, {window.min.x, window.max.y}});
            // A box wholly inside the window is taken outright. A box that only overlaps is tested
            // against the rectangle as a polygon, so a diagonal whose box touches the window while
            // its line passes the corner is left out.
            index.meeting(window, [&](ObjectId id, const Extents2d& box) {
                const auto* entity = dynamic_cast<const Entity*>(database.peek(id));
                if (boxWithin(box, window) || (entity && relate(*entity, box, shape) != ShapeRelation::Outside))
                    take(id, true);
            });
        }
    } else {
        const bool fence = mode == SelectionMode::Fence;
        const SelectionShape shape = fence ? SelectionShape::fence(points) : SelectionShape::polygon(points);
        index.meeting(points, !fence, [&](ObjectId id, const Extents2d& box) {
            const auto* entity = dynamic_cast<const Entity*>(database.peek(id));
            if (entity == nullptr)
                return;
            const ShapeRelation relation = relate(*entity, box, shape);
            // WindowPolygon wants Inside, Fence wants Crossing, and CrossingPolygon anything but
            // Outside.
            const bool wanted = mode == SelectionMode::WindowPolygon ? relation == ShapeRelation::Inside
                                : fence                              ? relation == ShapeRelation::Crossing
                                                                     : relation != ShapeRelation::Outside;
            if (wanted)
                take(id, true);
        });
    }
    // Index searches visit in tree order, so the ids are sorted. All and Last returned earlier in
    // model-space order.
    std::sort(selected.begin(), selected.end());
    return selected;
}

} // namespace host
