/*
 * Writes the current drawing, in the application's current view and window size, to a PNG or SVG
 * file through cairo. An SVG surface writes to the path as it is drawn and is completed by
 * finishing it. A PNG image surface is drawn in memory and saved once drawing ends. Each failure
 * fills error with the path and cairo's message and returns false.
 */
#include "shell/picture/PictureFile.h"

#include "host/application/Application.h"

#include <cairo-svg.h>

#include <cmath>
#include <memory>

namespace shell {
namespace {

struct SurfaceDeleter {
    // These deleters let unique_ptr release the cairo objects on every return.
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

} // namespace

bool writePicture(const std::string& path, PictureFormat format, PictureRenderer::Summary& summary, std::string& error,
                  host::ProgressMeter* progress, const DragPreview* drag)
{
    host::Application& app = host::application();
    const host::Viewport window = app.viewport();
    const int width = static_cast<int>(std::lround(window.screenWidth()));
    const int height = static_cast<int>(std::lround(window.screenHeight()));
    // The window size is rounded; cairo reports a bad size or an SVG path it cannot open through
    // the surface status checked next.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        format == PictureFormat::Png ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)
                                     : cairo_svg_surface_create(path.c_str(), width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    {
        // The context lives only in this block, so it is destroyed before the surface is saved or
        // finished.
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        PictureRenderer renderer(app.workingDatabase(), window, app.displayMarks());
        summary = renderer.draw(cr.get(), progress);
        // The drag is drawn after the drawing so that it stays on top.
        if (drag != nullptr)
            renderer.drawDrag(cr.get(), *drag, summary);
        // Drawing errors stick to the context; summary is already filled when this fails.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            error = path + ": " + cairo_status_to_string(cairo_status(cr.get()));
            return false;
        }
    }
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (format == PictureFormat::Png) {
        status = cairo_surface_write_to_png(surface.get(), path.c_str());
    } else {
        cairo_surface_finish(surface.get());
        status = cairo_surface_status(surface.get());
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace shell
