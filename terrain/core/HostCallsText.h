#pragma once
// The facade's calls for texts and text styles: making single-line text, the text style table, the properties
// of text entities, and extents.

#include "host/core/Status.h"
#include "host/geometry/Extents.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// A new single-line text, made in the host's order of calls: made at the position with the text (null style,
// height 0, rotation 0), then height, horizontal and vertical mode, rotation, style (when given), alignment point,
// width factor, colour index. A setter the host refuses ends it: nothing is appended.
struct NewText {
    Point3 position;
    std::string text;
    double height = 0.0;
    double rotation = 0.0;
    int horizontalMode = 0;
    int verticalMode = 0;
    std::optional<EntityId> style;
    double widthFactor = 1.0;
    int colorIndex = 0;
};
std::optional<EntityId> appendText(const Drawing& drawing, const NewText& text);

// The world box of an entity's geometry; nothing when it cannot be opened or has none.
std::optional<host::Extents3d> geometricExtents(const Drawing& drawing, EntityId id);

// The height of a single-line text or the text height of a multi-line text; eWrongObjectType for other kinds.
host::ErrorStatus setTextHeight(const Drawing& drawing, EntityId id, double height);
// The z of a single-line text's position (its alignment point too, which places aligned text) or of a multi-line
// text's location.
host::ErrorStatus setTextElevation(const Drawing& drawing, EntityId id, double z);

// A new text style record and what it is given.
struct NewTextStyle {
    std::string name;
    std::string typeface;
    double widthFactor = 1.0;
};
// The style's id, with the status of the look-up: eOk when found, eKeyNotFound when it was made now; nothing when
// a host call failed (nothing is added then).
std::optional<std::pair<EntityId, host::ErrorStatus>> findOrAddTextStyle(const Drawing& drawing,
                                                                         const NewTextStyle& style);

// What a text style record holds for a renderer.
struct TextStyleValues {
    std::string typeface;
    std::string fontFile;
    std::string bigFontFile;
    double textSize = 0.0;
    double widthFactor = 1.0;
    double obliquingAngle = 0.0;
};
std::optional<TextStyleValues> textStyleValues(const Drawing& drawing, EntityId style);
// The names of the drawing's text styles in table order; nothing when the table cannot be opened.
std::optional<std::vector<std::string>> textStyleNames(const Drawing& drawing);

} // namespace terrain::detail
