#pragma once
// Texts drawn with the host's fonts: the glyph outlines of each run, placed where the run's layout puts them.

#include "host/entities/TextLayout.h"
#include "shell/picture/PixelTracer.h"

#include <cairo.h>

#include <vector>

namespace shell {

// Fills the runs' glyphs in the current colour; false when a font could not be read (FontError: nothing of that
// run is drawn; `problem` says why).
bool paintText(cairo_t* cr, const host::Viewport& window, const std::vector<host::TextRun>& runs, std::string& problem);

} // namespace shell
