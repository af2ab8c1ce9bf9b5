#pragma once
// Text metrics and glyph outlines with real fonts (FreeType), in drawing units.
//
// Text height is what CAD means by it: the height of a capital letter. Each face is scaled so that its "H"
// stands exactly `height` tall above the baseline; the width factor then stretches x. Advances are the
// glyphs' own (unhinted, no kerning, as CAD lays out single-line text).

#include "host/fonts/FontLocator.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::fonts {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fonts a text style names: its font (TrueType family or SHX file) and its big font (may be empty).
struct StyleFonts {
    std::string fontName;
    std::string bigFontName;
};

// Where a text goes, relative to its start on the baseline.
struct TextMeasure {
    double advance = 0.0; // where the next text would start
    bool hasInk = false;  // false for an empty text or blanks only; the ink box is then all 0
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    int replacedBytes = 0; // bytes neither UTF-8 nor GBK
    int missingGlyphs = 0; // characters neither face has, drawn as the Latin face's missing-glyph box
};

enum class PathVerb { Move, Line, Conic, Cubic };

// One step of an outline. Contours start with Move and close back to it. Conic uses control1, Cubic both.
struct PathCommand {
    PathVerb verb = PathVerb::Move;
    double x = 0.0;
    double y = 0.0;
    double control1X = 0.0;
    double control1Y = 0.0;
    double control2X = 0.0;
    double control2Y = 0.0;
};

// Not to be shared between threads.
class FontEngine {
public:
    explicit FontEngine(FontLocator locator = FontLocator());
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // FontError when a font file is missing or unreadable, or height or width factor are not positive and finite.
    TextMeasure measure(std::string_view text, const StyleFonts& fonts, double height, double widthFactor = 1.0);
    // The glyphs' outlines placed along the baseline from (0, 0).
    std::vector<PathCommand> outlines(std::string_view text, const StyleFonts& fonts, double height,
                                      double widthFactor = 1.0);
    // How far the Latin face's descender reaches below the baseline, positive, in drawing units: where
    // bottom-aligned text stands, whatever its characters.
    double descent(const StyleFonts& fonts, double height);

private:
    struct Face;
    struct Glyph;
    Face& face(const std::string& fileName);
    static void checkSize(double height, double widthFactor);
    // Walks the text glyph by glyph: each loaded (in font units) with its face's scale and its pen position.
    template <typename Visit>
    TextMeasure layout(std::string_view text, const StyleFonts& fonts, double height, double widthFactor, Visit visit);

    FontLocator locator_;
    void* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

} // namespace host::fonts
