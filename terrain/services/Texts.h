#pragma once
// Single-line annotation text with the module's alignment codes, how wide a text is drawn, and changing the height
// and elevation of texts.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <string>

namespace terrain {

namespace detail {
// Alignment codes (`type`) and the host's horizontal (0 left, 1 centre, 2 right) and vertical (0 baseline,
// 1 bottom, 2 middle, 3 top) modes: 2 centre-middle, 3 right-middle, 4 centre-bottom, 5 centre-top, 6 right-bottom,
// 7 left-bottom, any other left-middle.
struct TextAlignment {
    int horizontal = 0;
    int vertical = 2;
};
TextAlignment textAlignment(int type);
} // namespace detail

// A single-line text at the position (world), aligned there by `type`, rotation in radians; 1 and its id when it
// was appended, 0 when the host refused a value (nothing is appended then).
TERRAIN_API int makeText(const Point3& position, const std::string& text, double height, double rotation, int type,
                         int colorIndex, EntityId& id);
// The same in a text style of the drawing.
TERRAIN_API int makeStyledText(const Point3& position, const std::string& text, double height, double rotation,
                               int type, int colorIndex, EntityId style, EntityId& id);
// The width the host draws the text with, in drawing units, at the host's default text height and the standard
// style: the width of its ink as the host's fonts draw it.
TERRAIN_API double textWidth(const std::string& text);
// 1 when the entity is a single-line or multi-line text and took the height.
TERRAIN_API int setTextHeight(EntityId id, double height);
// 1 when the text's position (a multi-line text's location) took the new z.
TERRAIN_API int setTextElevation(EntityId id, double z);

} // namespace terrain
