#pragma once
// Where the characters of a text entity go: runs of text, one baseline each, placed in world space and measured
// with the host's fonts. Single-line and multi-line text lay themselves out in runs; their extents and every
// picture of them come from the same runs, so that the size a drawing reports is the size a picture shows.

#include "host/core/ObjectId.h"
#include "host/fonts/FontEngine.h"
#include "host/geometry/Extents.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Database;

// The fonts a text style record names: its typeface (a TrueType family) or else its font file, and its big font.
// A style that is not there (no database, a null or foreign id) draws with the standard style's defaults.
fonts::StyleFonts styleFonts(const Database* database, ObjectId styleId);

// The text measured with the host's fonts. Without its font files the host still answers, from character cells
// (EntityDefaults.h): an advance per character and ink from the baseline to one height.
fonts::TextMeasure measureText(std::string_view text, const fonts::StyleFonts& fonts, double height,
                               double widthFactor);
// How far below the baseline bottom-aligned text stands (the Latin face's descender), positive.
double textDescent(const fonts::StyleFonts& fonts, double height);

struct TextRun {
    std::string text;
    fonts::StyleFonts fonts;
    double height = 1.0;
    double widthFactor = 1.0;
    double oblique = 0.0;    // slant of the characters from upright, radians, positive to the right
    Point3d origin;          // start of the baseline
    Vector3d along{1, 0, 0}; // unit, the baseline's direction
    Vector3d up{0, 1, 0};    // unit, square to `along` in the text's plane
    fonts::TextMeasure measure;

    // A point given along the baseline (x) and above it (y), in drawing units, with the slant applied.
    Point3d place(double x, double y) const;
    // The world box of the run's ink (of its slanted ink box), empty when it has none.
    Extents3d inkExtents() const;
};

// The box of every run's ink; when none has ink, the point where the first run starts (a text without ink
// still has a place); empty only without runs.
Extents3d textExtents(const std::vector<TextRun>& runs);

} // namespace host
