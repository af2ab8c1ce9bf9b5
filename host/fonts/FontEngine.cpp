#include "host/fonts/FontEngine.h"

#include "host/fonts/FontMap.h"
#include "host/fonts/TextCodePoints.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace host::fonts {

namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

FT_Library lib(void* library) { return static_cast<FT_Library>(library); }

// Font units to drawing units: x scaled and stretched, then moved to the pen.
struct Placement {
    double scale;
    double widthFactor;
    double penX;

    double x(FT_Pos units) const { return penX + static_cast<double>(units) * scale * widthFactor; }
    double y(FT_Pos units) const { return static_cast<double>(units) * scale; }
};

struct Decomposer {
    const Placement& at;
    std::vector<PathCommand>& out;

    static Decomposer& self(void* user) { return *static_cast<Decomposer*>(user); }
    void add(PathVerb verb, const FT_Vector* to, const FT_Vector* c1 = nullptr, const FT_Vector* c2 = nullptr)
    {
        PathCommand c;
        c.verb = verb;
        c.x = at.x(to->x);
        c.y = at.y(to->y);
        if (c1)
            c.control1X = at.x(c1->x), c.control1Y = at.y(c1->y);
        if (c2)
            c.control2X = at.x(c2->x), c.control2Y = at.y(c2->y);
        out.push_back(c);
    }
    static int move(const FT_Vector* to, void* user) { return self(user).add(PathVerb::Move, to), 0; }
    static int line(const FT_Vector* to, void* user) { return self(user).add(PathVerb::Line, to), 0; }
    static int conic(const FT_Vector* c, const FT_Vector* to, void* user)
    {
        return self(user).add(PathVerb::Conic, to, c), 0;
    }
    static int cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        return self(user).add(PathVerb::Cubic, to, c1, c2), 0;
    }
};

} // namespace

struct FontEngine::Face {
    FT_Face face = nullptr;
    // Height of the capital H in font units: the text height.
    double capHeight = 0.0;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

FontEngine::FontEngine(FontLocator locator) : locator_(std::move(locator))
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw FontError("FreeType cannot start");
    library_ = library;
}

FontEngine::~FontEngine()
{
    faces_.clear();
    FT_Done_FreeType(lib(library_));
}

FontEngine::Face& FontEngine::face(const std::string& fileName)
{
    auto& slot = faces_[fileName];
    if (slot)
        return *slot;
    const std::string path = locator_.find(fileName);
    std::string folders;
    for (const std::string& f : locator_.folders())
        folders += (folders.empty() ? "" : ", ") + f;
    if (path.empty())
        throw FontError("font file " + fileName + " not found in " + folders +
                        " (packages fonts-dejavu-core and fonts-wqy-microhei)");
    auto loaded = std::make_unique<Face>();
    if (FT_New_Face(lib(library_), path.c_str(), 0, &loaded->face) != 0 || !FT_IS_SCALABLE(loaded->face))
        throw FontError("cannot read the outline font " + path);
    const FT_UInt capital = FT_Get_Char_Index(loaded->face, 'H');
    FT_BBox box{};
    if (capital && FT_Load_Glyph(loaded->face, capital, kLoadFlags) == 0 &&
        FT_Outline_Get_BBox(&loaded->face->glyph->outline, &box) == 0 && box.yMax > 0)
        loaded->capHeight = static_cast<double>(box.yMax);
    else
        loaded->capHeight = 0.7 * loaded->face->units_per_EM; // a face without Latin capitals
    slot = std::move(loaded);
    return *slot;
}

void FontEngine::checkSize(double height, double widthFactor)
{
    if (!(std::isfinite(height) && height > 0.0))
        throw FontError("the text height must be positive, not " + std::to_string(height));
    if (!(std::isfinite(widthFactor) && widthFactor > 0.0))
        throw FontError("the width factor must be positive, not " + std::to_string(widthFactor));
}

template <typename Visit>
TextMeasure FontEngine::layout(std::string_view text, const StyleFonts& fonts, double height, double widthFactor,
                               Visit visit)
{
    checkSize(height, widthFactor);
    const FontChoice choice = chooseFonts(fonts.fontName, fonts.bigFontName);
    Face& latin = face(choice.latinFile);
    Face& cjk = face(choice.cjkFile);
    const DecodedText decoded = textCodePoints(text);
    TextMeasure m;
    m.replacedBytes = decoded.replacedBytes;
    double pen = 0.0;
    for (char32_t cp : decoded.codePoints) {
        Face* first = isCjk(cp) ? &cjk : &latin;
        Face* second = first == &cjk ? &latin : &cjk;
        Face* used = first;
        FT_UInt index = FT_Get_Char_Index(first->face, cp);
        if (!index) {
            used = second;
            index = FT_Get_Char_Index(second->face, cp);
        }
        if (!index) {
            used = &latin;
            ++m.missingGlyphs;
        }
        if (FT_Load_Glyph(used->face, index, kLoadFlags) != 0)
            throw FontError("cannot load glyph " + std::to_string(index) + " of " + used->face->family_name);
        const FT_GlyphSlot glyph = used->face->glyph;
        const Placement at{height / used->capHeight, widthFactor, pen};
        if (glyph->outline.n_points > 0) {
            FT_BBox box{};
            FT_Outline_Get_BBox(&glyph->outline, &box);
            const double l = at.x(box.xMin), r = at.x(box.xMax), b = at.y(box.yMin), t = at.y(box.yMax);
            if (!m.hasInk) {
                m.left = l, m.right = r, m.bottom = b, m.top = t;
                m.hasInk = true;
            } else {
                m.left = std::min(m.left, l), m.right = std::max(m.right, r);
                m.bottom = std::min(m.bottom, b), m.top = std::max(m.top, t);
            }
            visit(glyph->outline, at);
        }
        pen += static_cast<double>(glyph->advance.x) * at.scale * widthFactor;
    }
    m.advance = pen;
    return m;
}

TextMeasure FontEngine::measure(std::string_view text, const StyleFonts& fonts, double height, double widthFactor)
{
    return layout(text, fonts, height, widthFactor, [](const FT_Outline&, const Placement&) {});
}

std::vector<PathCommand> FontEngine::outlines(std::string_view text, const StyleFonts& fonts, double height,
                                              double widthFactor)
{
    std::vector<PathCommand> out;
    layout(text, fonts, height, widthFactor, [&](const FT_Outline& outline, const Placement& at) {
        Decomposer d{at, out};
        FT_Outline_Funcs funcs{};
        funcs.move_to = &Decomposer::move;
        funcs.line_to = &Decomposer::line;
        funcs.conic_to = &Decomposer::conic;
        funcs.cubic_to = &Decomposer::cubic;
        FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &d);
    });
    return out;
}

double FontEngine::descent(const StyleFonts& fonts, double height)
{
    checkSize(height, 1.0);
    const Face& latin = face(chooseFonts(fonts.fontName, fonts.bigFontName).latinFile);
    return std::fabs(static_cast<double>(latin.face->descender)) * height / latin.capHeight;
}

} // namespace host::fonts
