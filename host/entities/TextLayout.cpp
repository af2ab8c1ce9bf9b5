#include "host/entities/TextLayout.h"

#include "host/database/Database.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/EntityDefaults.h"
#include "host/fonts/FontMap.h"
#include "host/fonts/HostFontEngine.h"
#include "host/fonts/TextCodePoints.h"

#include <cmath>

namespace host {

fonts::StyleFonts styleFonts(const Database* database, ObjectId styleId)
{
    const auto* style =
        database != nullptr ? dynamic_cast<const TextStyleTableRecord*>(database->peek(styleId)) : nullptr;
    if (style == nullptr || style->isErased()) {
        const TextStyleTableRecord standard;
        return {standard.fileName(), standard.bigFontFileName()};
    }
    return {style->typeface().empty() ? style->fileName() : style->typeface(), style->bigFontFileName()};
}

namespace {

// The measure without font files: each character one cell, ink from the baseline to one height.
fonts::TextMeasure cellMeasure(std::string_view text, double height, double widthFactor)
{
    const fonts::DecodedText decoded = fonts::textCodePoints(text);
    double cells = 0.0;
    bool ink = false;
    for (char32_t c : decoded.codePoints) {
        cells += fonts::isCjk(c) ? kWideGlyphAdvance : kNarrowGlyphAdvance;
        ink = ink || c != U' ';
    }
    fonts::TextMeasure m;
    m.advance = cells * height * widthFactor;
    m.replacedBytes = decoded.replacedBytes;
    if (ink) {
        m.hasInk = true;
        m.right = m.advance;
        m.top = height;
    }
    return m;
}

} // namespace

fonts::TextMeasure measureText(std::string_view text, const fonts::StyleFonts& fonts, double height, double widthFactor)
{
    try {
        return fonts::hostFontEngine().measure(text, fonts, height, widthFactor);
    } catch (const fonts::FontError&) {
        return cellMeasure(text, height, widthFactor);
    }
}

double textDescent(const fonts::StyleFonts& fonts, double height)
{
    try {
        return fonts::hostFontEngine().descent(fonts, height);
    } catch (const fonts::FontError&) {
        return kCellDescent * height;
    }
}

Point3d TextRun::place(double x, double y) const { return origin + along * (x + y * std::tan(oblique)) + up * y; }

Extents3d TextRun::inkExtents() const
{
    Extents3d box;
    if (!measure.hasInk)
        return box;
    for (double x : {measure.left, measure.right})
        for (double y : {measure.bottom, measure.top})
            box.add(place(x, y));
    return box;
}

Extents3d textExtents(const std::vector<TextRun>& runs)
{
    Extents3d box;
    for (const TextRun& run : runs)
        box.add(run.inkExtents());
    if (box.isEmpty() && !runs.empty())
        box.add(runs.front().origin);
    return box;
}

} // namespace host
