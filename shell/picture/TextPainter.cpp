/*
 * Fills text runs as glyph outlines. For each inked run the host font engine yields path commands
 * in the run's own coordinates, addOutlines places each point through the run and the window into
 * a Cairo path, and paintText fills it in the current colour. A font error skips only that run.
 */
#include "shell/picture/TextPainter.h"

#include "host/fonts/HostFontEngine.h"

namespace shell {
namespace {

void addOutlines(cairo_t* cr, const host::Viewport& window, const host::TextRun& run,
                 const std::vector<host::fonts::PathCommand>& commands)
{
    const auto at = [&](double x, double y) { return window.toPixels(run.place(x, y)); };
    host::Point2d current;
    for (const host::fonts::PathCommand& c : commands) {
        const host::Point2d to = at(c.x, c.y);
        switch (c.verb) {
        case host::fonts::PathVerb::Move:
            // Each Move first closes the contour before it, so every glyph contour becomes a
            // closed subpath.
            cairo_close_path(cr);
            cairo_move_to(cr, to.x, to.y);
            break;
        case host::fonts::PathVerb::Line:
            cairo_line_to(cr, to.x, to.y);
            break;
        case host::fonts::PathVerb::Conic: {
            // A quadratic as the cubic with the same curve.
            const host::Point2d q = at(c.control1X, c.control1Y);
            // Cairo has no quadratic curve: a quadratic from current through q equals the cubic
            // whose controls lie two thirds of the way from each end toward q. This is why current
            // keeps the last end point in pixels.
            const host::Point2d c1 = current + (q - current) * (2.0 / 3.0);
            const host::Point2d c2 = to + (q - to) * (2.0 / 3.0);
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
            break;
        }
        case host::fonts::PathVerb::Cubic: {
            const host::Point2d c1 = at(c.control1X, c.control1Y), c2 = at(c.control2X, c.control2Y);
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
            break;
        }
        }
        current = to;
    }
    cairo_close_path(cr);
}

} // namespace

bool paintText(cairo_t* cr, const host::Viewport& window, const std::vector<host::TextRun>& runs, std::string& problem)
{
    bool all = true;
    for (const host::TextRun& run : runs) {
        if (!run.measure.hasInk)
            continue;
        std::vector<host::fonts::PathCommand> commands;
        try {
            commands = host::fonts::hostFontEngine().outlines(run.text, run.fonts, run.height, run.widthFactor);
        } catch (const host::fonts::FontError& e) {
            // problem keeps the last failing font's message, and the remaining runs are still
            // drawn.
            problem = e.what();
            all = false;
            continue;
        }
        // Starts from an empty path so nothing left over from before is filled with this run.
        cairo_new_path(cr);
        addOutlines(cr, window, run, commands);
        // Nonzero winding fills overlapping contours as one, while inner contours wound the
        // opposite way, such as a letter's hole, stay unfilled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    return all;
}

} // namespace shell
