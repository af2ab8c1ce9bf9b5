#pragma once
// The drawing as a picture: every visible model-space entity drawn with Cairo into the drawing window's pixels (the
// current view in a window of SCREENSIZE pixels), on white paper. Curves by their own geometry, polylines with
// their widths and bulges, texts by the host's glyph outlines, points as dots, hatches as fills or pattern lines,
// block references as their block's
// entities placed by the reference (nested ones too) with their visible attributes; highlighted entities dashed
// (texts and points in a dashed box), undrawn ones left out. Linetypes are drawn continuous. A drag under way is drawn on
// top: its preview dashed in the preview colour, the rubber band from its base, the cursor as a cross.

#include "host/application/DisplayMarks.h"
#include "host/application/ProgressMeter.h"
#include "host/application/Viewport.h"
#include "host/database/Database.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Entity.h"
#include "shell/picture/DragPreview.h"
#include "shell/picture/Palette.h"

#include <cairo.h>

#include <map>
#include <string>

namespace shell {

// Dashes of highlighted entities, in pixels.
inline constexpr double kHighlightDash[] = {6.0, 4.0};
// Radius of a point entity's dot, in pixels.
inline constexpr double kPointDotRadius = 1.5;
// A drag's preview: a blue apart from the drawing's colours, dashed like the rubber band; the cursor's arms.
inline constexpr double kPreviewRgb[] = {0.1, 0.35, 0.9};
inline constexpr double kPreviewDash[] = {3.0, 3.0};
inline constexpr double kCursorArm = 8.0;
// Block references nested deeper than this are not drawn, nor one that shows a block it lies in (the host refuses
// such a block, but a guard costs nothing).
inline constexpr int kMaxBlockNesting = 64;

class PictureRenderer {
public:
    PictureRenderer(host::Database& database, const host::Viewport& window, const host::DisplayMarks& marks);

    struct Summary {
        int drawn = 0;
        std::map<std::string, int> skipped; // kinds the picture does not draw, and how many
        std::string problem;                // the last font that could not be read
    };
    // Paints the paper and the entities; the progress meter (when given) counts the entities.
    Summary draw(cairo_t* cr, host::ProgressMeter* progress = nullptr);
    // The drag's preview, rubber band and cursor over what is drawn; nothing while no drag shows a preview.
    void drawDrag(cairo_t* cr, const DragPreview& drag, Summary& summary);

private:
    // Where a block's entities are drawn: block coordinates to world, the colour they take ByBlock (and on layer
    // "0"), the block, and the placement of the reference it lies in (null at the top).
    struct Placement {
        host::Matrix3d transform;
        Rgb color;
        host::ObjectId block;
        const Placement* outer = nullptr;
        int depth = 0;
    };

    // The entity as it is, or placed by `placed` (a member of a block).
    bool drawEntity(cairo_t* cr, const host::Entity& entity, bool highlighted, Summary& summary,
                    const Placement* placed = nullptr);
    bool drawReference(cairo_t* cr, const host::BlockReference& reference, bool highlighted, Summary& summary,
                       const Placement* outer);
    // Sets the colour and line width of an entity drawn with `placed` (null: at the top).
    void usePen(cairo_t* cr, const host::Entity& entity, bool highlighted, const Placement* placed);
    Rgb colorOf(const host::Entity& entity, const Placement* placed) const;
    void drawPolyline(cairo_t* cr, const host::Entity& polyline, bool highlighted);
    bool isShown(const host::Entity& entity) const;

    host::Database& database_;
    const host::Viewport& window_;
    const host::DisplayMarks& marks_;
};

} // namespace shell
