#pragma once
// Text styles: finding or making one by name, its font, the names of all, and handing a style to a renderer.

#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"
#include "terrain/core/Values.h"

#include <string>

namespace terrain {

// 1 and the style's id; a style of that name is made (with the module's default typeface and width factor) when
// the drawing has none.
TERRAIN_API int textStyleByName(const std::string& name, EntityId& id);
// 1 and the style's font: its typeface, else its font file, else its big font file; 0 when the style cannot be read
// (the font is then the module's default font text) or names none (empty).
TERRAIN_API int textStyleFont(const std::string& name, std::string& font);
// The names of the drawing's text styles in table order (the list emptied first); 1 when the table was read.
TERRAIN_API int listTextStyleNames(TextList& names);

// The caller's style object: what a renderer takes from a text style to draw with it. copyStyleToRenderer calls
// the five setters in their order here, then load(0).
class TERRAIN_API RendererStyle {
public:
    virtual ~RendererStyle();
    // The style's font: its typeface, else its font file.
    virtual void setFont(const std::string& font) = 0;
    virtual void setBigFont(const std::string& bigFont) = 0;
    // The fixed text height (0: given per text), the width factor and the slant in radians.
    virtual void setTextSize(double size) = 0;
    virtual void setWidthFactor(double factor) = 0;
    virtual void setObliquingAngle(double angle) = 0;
    // The style is complete; the context is 0 (none).
    virtual int load(void* context) = 0;
};
// 1 when the style record was read and handed over.
TERRAIN_API int copyStyleToRenderer(RendererStyle& target, EntityId style);

} // namespace terrain
