/*
 * Draws the working database's model space onto a cairo context in window pixels. draw paints
 * white paper, then opens each entity, skips hidden ones, sets the pen and hands it to drawEntity,
 * which picks a drawing by entity type. Block references recurse through drawReference with a
 * chain of Placement records. Each carries the composed transform, the colour ByBlock members
 * take, the block and the depth, used to stop cycles and deep nesting. The Summary counts entities
 * drawn, entities skipped by type name, and text problems; drawDrag is called after draw to
 * overlay a drag.
 */
#include "shell/picture/PictureRenderer.h"

#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/Curve.h"
#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Text.h"
#include "host/entities/Vertex.h"
#include "shell/picture/PixelTracer.h"
#include "shell/picture/TextPainter.h"

#include <iterator>

namespace shell {
namespace {

// A planar polyline's segments with their widths, in its own plane.
struct WideSegment {
    host::Curve2d piece;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// A new path through the points; false (no path) when there are none.
bool tracePoints(cairo_t* cr, const std::vector<host::Point2d>& points)
{
    // With no points the current path is left alone and nothing is stroked or filled. Otherwise
    // the path starts at the first point and is also lined to it, giving a zero-length first
    // segment.
    if (points.empty())
        return false;
    cairo_new_path(cr);
    cairo_move_to(cr, points.front().x, points.front().y);
    for (const host::Point2d& p : points)
        cairo_line_to(cr, p.x, p.y);
    return true;
}

void strokePoints(cairo_t* cr, const std::vector<host::Point2d>& points)
{
    if (tracePoints(cr, points))
        cairo_stroke(cr);
}

void fillPoints(cairo_t* cr, const std::vector<host::Point2d>& points)
{
    if (!tracePoints(cr, points))
        return;
    cairo_close_path(cr);
    // The winding rule fills a self-crossing outline wholly.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// A hatch: a solid fill as its loops filled by the even-odd rule (islands stay paper, as the normal island style
// draws them), a pattern as its lines and dots (which the host already keeps out of the islands); highlighted, the
// loops are drawn dashed instead.
void drawHatch(cairo_t* cr, const host::Hatch& hatch, bool highlighted, const PixelTracer& tracer)
{
    // The hatch's own plane is its normal through the point at the elevation along that normal;
    // loop and pattern pieces are in its 2-D coordinates.
    const host::Frame plane =
        host::Frame::fromNormal(hatch.normal(), host::Point3d() + hatch.normal() * hatch.elevation());
    std::vector<std::vector<host::Point2d>> loops;
    for (int i = 0; i < hatch.numLoops(); ++i) {
        host::HatchLoop loop;
        // A loop that cannot be read is dropped; one that traces to no points is kept but draws
        // nothing.
        if (hatch.getLoopAt(i, loop) != host::ErrorStatus::eOk)
            continue;
        std::vector<host::Point2d> points;
        for (const host::Curve2d& piece : host::loopPieces(loop))
            tracer.tracePiece(piece, plane, points);
        if (!points.empty())
            points.push_back(points.front());
        loops.push_back(std::move(points));
    }
    if (highlighted) {
        for (const std::vector<host::Point2d>& loop : loops)
            strokePoints(cr, loop);
        return;
    }
    if (hatch.isSolidFill()) {
        // All loops go in one path, so the even-odd rule leaves nested loops unfilled.
        cairo_new_path(cr);
        for (const std::vector<host::Point2d>& loop : loops) {
            if (loop.empty())
                continue;
            cairo_move_to(cr, loop.front().x, loop.front().y);
            for (const host::Point2d& p : loop)
                cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        return;
    }
    std::vector<host::PatternPiece> pieces;
    if (hatch.getPatternPieces(pieces) != host::ErrorStatus::eOk)
        return;
    const host::Viewport& window = tracer.window();
    cairo_new_path(cr);
    for (const host::PatternPiece& piece : pieces) {
        const host::Point2d a = window.toPixels(plane.toWorld(host::Point3d(piece.start.x, piece.start.y, 0.0)));
        const host::Point2d b = window.toPixels(plane.toWorld(host::Point3d(piece.end.x, piece.end.y, 0.0)));
        // A piece of zero length is a dot; the move to its rim keeps the arc from joining the
        // previous piece.
        if (piece.start == piece.end) {
            cairo_move_to(cr, a.x + kPointDotRadius, a.y);
            cairo_arc(cr, a.x, a.y, kPointDotRadius, 0, 2 * host::kPi);
            continue;
        }
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    // All pattern lines and dots are stroked at once with the current pen, so dots are outlined,
    // not filled.
    cairo_stroke(cr);
}

// A dashed box around the extents, a few pixels out.
void boxAround(cairo_t* cr, const host::Viewport& window, const host::Extents3d& box)
{
    if (box.isEmpty())
        return;
    host::Extents2d seen;
    // All eight corners are projected, since in a view that is not plan any corner may bound the
    // box.
    for (const double x : {box.min.x, box.max.x})
        for (const double y : {box.min.y, box.max.y})
            for (const double z : {box.min.z, box.max.z})
                seen.add(window.toPixels({x, y, z}));
    seen = seen.grown(2.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, seen.min.x, seen.min.y, seen.max.x - seen.min.x, seen.max.y - seen.min.y);
    cairo_stroke(cr);
}

host::Extents3d extentsOf(const host::Entity& entity)
{
    host::Extents3d box;
    // A failure gives empty extents, which boxAround ignores.
    return entity.getGeomExtents(box) == host::ErrorStatus::eOk ? box : host::Extents3d();
}

// Text runs laid out in a block, placed: the baseline and the upward direction carry the placement's scale into the
// height and the width factor.
std::vector<host::TextRun> placedRuns(std::vector<host::TextRun> runs, const host::Matrix3d& transform)
{
    // For example, with unit along and up, a placement scaling x by 3 and y by 1 keeps the height
    // and triples the width factor. A uniform scale of 2 doubles the height and keeps the width
    // factor.
    for (host::TextRun& run : runs) {
        const host::Vector3d along = transform.transform(run.along);
        const host::Vector3d up = transform.transform(run.up);
        run.origin = transform.transform(run.origin);
        run.height *= up.length();
        run.widthFactor *= along.length() / up.length();
        run.along = along.normal();
        run.up = up.normal();
    }
    return runs;
}

const host::BlockTableRecord* blockOf(const host::Database& database, host::ObjectId id)
{
    return dynamic_cast<const host::BlockTableRecord*>(database.peek(id));
}

} // namespace

PictureRenderer::PictureRenderer(host::Database& database, const host::Viewport& window,
                                 const host::DisplayMarks& marks)
    : database_(database), window_(window), marks_(marks)
{}

bool PictureRenderer::isShown(const host::Entity& entity) const
{
    // An entity is hidden when invisible, marked undrawn, or on a layer that is off, frozen or has
    // a negative colour index; one whose layer is not found is shown.
    if (!entity.isVisible() || marks_.isUndrawn(entity.id()))
        return false;
    const auto* layer = dynamic_cast<const host::LayerTableRecord*>(database_.peek(entity.layerId()));
    return layer == nullptr || (!layer->isOff() && !layer->isFrozen() && layer->colorIndex() >= 0);
}

PictureRenderer::Summary PictureRenderer::draw(cairo_t* cr, host::ProgressMeter* progress)
{
    Summary summary;
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The white paper goes down before model space is opened, so a failed open still gives a blank
    // picture.
    cairo_paint(cr);
    std::vector<host::ObjectId> ids;
    {
        // The space is open only in this block, so it is closed before its entities are opened one
        // by one.
        host::ObjectPtr<host::BlockTableRecord> space;
        if (database_.openObject(space, database_.modelSpaceId(), host::OpenMode::Read) != host::ErrorStatus::eOk)
            return summary;
        ids = space->entityIds();
    }
    // Progress is reported only with a meter, some entities, and a start the meter accepts; stop
    // is called only when start succeeded.
    const bool counting =
        progress != nullptr && !ids.empty() && progress->start("Drawing", static_cast<int>(ids.size()));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (counting)
            progress->setPosition(static_cast<int>(i));
        host::ObjectPtr<host::Entity> entity;
        if (database_.openObject(entity, ids[i], host::OpenMode::Read) != host::ErrorStatus::eOk || !isShown(*entity))
            continue;
        const bool highlighted = marks_.isHighlighted(ids[i]);
        // The pen is set before drawEntity, which draws most kinds with it as set; references set
        // it again for each member.
        usePen(cr, *entity, highlighted, nullptr);
        // A top-level entity counts once, as drawn or as skipped under its type name; block
        // members add only their skips.
        if (drawEntity(cr, *entity, highlighted, summary))
            ++summary.drawn;
        else
            ++summary.skipped[entity->typeName()];
    }
    // Dashing is turned off so that whatever draws next starts solid.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    if (counting)
        progress->stop();
    return summary;
}

void PictureRenderer::drawDrag(cairo_t* cr, const DragPreview& drag, Summary& summary)
{
    // With no preview nothing is drawn, not even the cursor.
    if (drag.preview() == nullptr)
        return;
    cairo_set_source_rgb(cr, kPreviewRgb[0], kPreviewRgb[1], kPreviewRgb[2]);
    cairo_set_line_width(cr, 1.0);
    cairo_set_dash(cr, kPreviewDash, static_cast<int>(std::size(kPreviewDash)), 0.0);
    // The preview is drawn with the preview pen set above and is never counted as drawn; a preview
    // that is a block reference sets pens of its own for its members.
    drawEntity(cr, *drag.preview(), false, summary);
    const host::Point2d cursor = window_.toPixels(drag.cursor());
    if (drag.rubberBase())
        strokePoints(cr, {window_.toPixels(*drag.rubberBase()), cursor});
    cairo_set_dash(cr, nullptr, 0, 0.0);
    // The cursor cross is solid, with arms of kCursorArm pixels each way.
    strokePoints(cr, {cursor - host::Vector2d(kCursorArm, 0), cursor + host::Vector2d(kCursorArm, 0)});
    strokePoints(cr, {cursor - host::Vector2d(0, kCursorArm), cursor + host::Vector2d(0, kCursorArm)});
}

Rgb PictureRenderer::colorOf(const host::Entity& entity, const Placement* placed) const
{
    // Inside a placement, ByBlock members and ByLayer members on layer 0 take the reference's
    // colour; true colour never does. The reference's colour is itself worked out against its
    // outer placement, so the colour passes down through nesting.
    if (placed != nullptr && !entity.color().isTrueColor &&
        (entity.color().index == host::kColorByBlock ||
         (entity.color().index == host::kColorByLayer && entity.layerId() == database_.layerZeroId())))
        return placed->color;
    return entityColor(entity, database_);
}

void PictureRenderer::usePen(cairo_t* cr, const host::Entity& entity, bool highlighted, const Placement* placed)
{
    const Rgb color = colorOf(entity, placed);
    cairo_set_source_rgb(cr, color.red, color.green, color.blue);
    // Highlighting adds a pixel to the line width.
    cairo_set_line_width(cr, lineWidthPixels(entity, database_) + (highlighted ? 1.0 : 0.0));
    // A dash count of zero turns dashing off, so pens that are not highlighted are solid.
    cairo_set_dash(cr, kHighlightDash, highlighted ? static_cast<int>(std::size(kHighlightDash)) : 0, 0.0);
}

bool PictureRenderer::drawReference(cairo_t* cr, const host::BlockReference& reference, bool highlighted,
                                    Summary& summary, const Placement* outer)
{
    const host::BlockTableRecord* block = blockOf(database_, reference.blockTableRecord());
    // Top-level references have depth 0 and each nested one adds 1; past kMaxBlockNesting the
    // reference is skipped.
    const int depth = outer != nullptr ? outer->depth + 1 : 0;
    if (block == nullptr || depth > kMaxBlockNesting)
        return false;
    // A block already being placed further out would recurse without end, so the reference is
    // skipped.
    for (const Placement* around = outer; around != nullptr; around = around->outer)
        if (around->block == reference.blockTableRecord())
            return false;
    // The inner transform maps block coordinates to world: this reference's own transform, then
    // the outer placement's.
    const Placement inner{outer != nullptr ? outer->transform * reference.blockTransform() : reference.blockTransform(),
                          colorOf(reference, outer), reference.blockTableRecord(), outer, depth};
    for (const host::ObjectId id : block->entityIds()) {
        // Members are read with peek, not opened.
        const auto* member = dynamic_cast<const host::Entity*>(database_.peek(id));
        // A definition shows in a reference only when its value is constant: the others are the attributes' part.
        const auto* definition = dynamic_cast<const host::AttributeDefinition*>(member);
        if (member == nullptr || !isShown(*member) || (definition != nullptr && !definition->isConstant()))
            continue;
        usePen(cr, *member, highlighted, &inner);
        // Members that draw add nothing to the summary; only their failures count.
        if (!drawEntity(cr, *member, highlighted, summary, &inner))
            ++summary.skipped[member->typeName()];
    }
    // The attributes stand where the reference does.
    for (const host::ObjectId id : reference.attributeIds()) {
        const auto* attribute = dynamic_cast<const host::Attribute*>(database_.peek(id));
        if (attribute == nullptr || attribute->isInvisible() || !isShown(*attribute))
            continue;
        usePen(cr, *attribute, highlighted, &inner);
        // Attributes use the outer placement, since they already stand where the reference does,
        // but the inner pen, so ByBlock attributes take the reference's colour; a failure here is
        // not counted.
        drawEntity(cr, *attribute, highlighted, summary, outer);
    }
    // This returns true even if every member was skipped.
    return true;
}

bool PictureRenderer::drawEntity(cairo_t* cr, const host::Entity& entity, bool highlighted, Summary& summary,
                                 const Placement* placed)
{
    if (const auto* reference = dynamic_cast<const host::BlockReference*>(&entity))
        return drawReference(cr, *reference, highlighted, summary, placed);
    std::vector<host::TextRun> runs;
    if (const auto* text = dynamic_cast<const host::Text*>(&entity))
        runs = text->layout();
    else if (const auto* mtext = dynamic_cast<const host::MText*>(&entity))
        runs = mtext->layout();
    // A Text with no runs still counts as drawn; an MText with none falls through to the kinds
    // below.
    if (!runs.empty() || dynamic_cast<const host::Text*>(&entity) != nullptr) {
        // Laid out where the entity is (with its style's fonts), then placed.
        if (placed != nullptr)
            runs = placedRuns(std::move(runs), placed->transform);
        // Problems painting text are recorded in the summary, not raised.
        paintText(cr, window_, runs, summary.problem);
        if (highlighted)
            boxAround(cr, window_, host::textExtents(runs));
        return true;
    }
    std::unique_ptr<host::Entity> copy;
    // Placed members are drawn from a transformed copy; outside a block the entity is used as it
    // is.
    if (placed != nullptr && entity.getTransformedCopy(placed->transform, copy) != host::ErrorStatus::eOk)
        return false; // a member that cannot take the placement (a circle scaled unevenly)
    const host::Entity& shown = copy != nullptr ? *copy : entity;
    if (const auto* point = dynamic_cast<const host::PointEntity*>(&shown)) {
        const host::Point2d at = window_.toPixels(point->position());
        cairo_new_path(cr);
        cairo_arc(cr, at.x, at.y, kPointDotRadius, 0, 2 * host::kPi);
        cairo_fill(cr);
        if (highlighted)
            boxAround(cr, window_, extentsOf(shown));
        return true;
    }
    // Polylines go to drawPolyline before the curve case below, because they may carry widths.
    if (dynamic_cast<const host::LightweightPolyline*>(&shown) != nullptr ||
        dynamic_cast<const host::Polyline2d*>(&shown) != nullptr) {
        drawPolyline(cr, shown, highlighted);
        return true;
    }
    if (const auto* hatch = dynamic_cast<const host::Hatch*>(&shown)) {
        drawHatch(cr, *hatch, highlighted, PixelTracer(window_));
        return true;
    }
    if (const auto* curve = dynamic_cast<const host::Curve*>(&shown)) {
        std::shared_ptr<const host::SpaceCurve> geometry;
        if (curve->getSpaceCurve(geometry) != host::ErrorStatus::eOk)
            return false;
        // Any other curve is traced from its space curve into pixels and stroked with the pen the
        // caller set.
        strokePoints(cr, PixelTracer(window_).trace(*geometry));
        return true;
    }
    // Any other kind of entity is not drawn, and the caller counts it skipped.
    return false;
}

void PictureRenderer::drawPolyline(cairo_t* cr, const host::Entity& polyline, bool highlighted)
{
    // drawEntity passes only lightweight and 2-D polylines here, and both are curves.
    const auto& curve = static_cast<const host::Curve&>(polyline);
    std::shared_ptr<const host::SpaceCurve> geometry;
    // Without a planar form nothing is drawn, though drawEntity still reports it drawn.
    if (curve.getSpaceCurve(geometry) != host::ErrorStatus::eOk || geometry->planar() == nullptr)
        return;
    std::vector<std::pair<double, double>> widths;
    if (const auto* lw = dynamic_cast<const host::LightweightPolyline*>(&polyline)) {
        for (const host::LwVertex& v : lw->vertices())
            widths.emplace_back(v.startWidth, v.endWidth);
    } else {
        for (const host::ObjectId id : static_cast<const host::Polyline2d&>(polyline).vertexIds()) {
            host::ObjectPtr<host::Vertex2d> vertex;
            // A vertex that cannot be opened gets zero widths, keeping the widths in step with the
            // segments.
            if (database_.openObject(vertex, id, host::OpenMode::Read) == host::ErrorStatus::eOk)
                widths.emplace_back(vertex->startWidth(), vertex->endWidth());
            else
                widths.emplace_back(0.0, 0.0);
        }
    }
    const host::PlanarForm& planar = *geometry->planar();
    const PixelTracer tracer(window_);
    std::vector<host::Point2d> thin;
    const auto& segments = planar.composite().segments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Segment i takes vertex i's widths; a segment past the last width is thin.
        const std::pair<double, double> w = i < widths.size() ? widths[i] : std::make_pair(0.0, 0.0);
        if (w.first > 0.0 || w.second > 0.0) {
            // A wide segment first strokes the thin run gathered so far, so the thin segments
            // between wide ones stroke as one path with round joins. For example, widths 0/0, 1/2,
            // 0/0 give a thin stroke, a filled band and a second thin stroke.
            strokePoints(cr, thin);
            thin.clear();
            // The outline tracer.band gives for the segment and its two widths is filled, or
            // stroked closed when highlighted.
            const std::vector<host::Point2d> outline = tracer.band(segments[i], planar.plane, w.first, w.second);
            if (highlighted) {
                std::vector<host::Point2d> closed = outline;
                closed.push_back(outline.front());
                strokePoints(cr, closed);
            } else {
                fillPoints(cr, outline);
            }
            continue;
        }
        tracer.tracePiece(segments[i], planar.plane, thin);
    }
    // This strokes the last thin run, if there is one.
    strokePoints(cr, thin);
}

} // namespace shell
