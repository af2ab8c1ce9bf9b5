#pragma once
// The facade's single-line texts: made in memory with their alignment and appended to model space.

#include "terrain/core/Drawing.h"

#include <optional>
#include <string>

namespace terrain::detail {

struct NewText {
    Point3 position; // the alignment point (and the position)
    std::string text;
    double height = 0.0;
    double rotation = 0.0;
    int horizontalMode = 0; // 0 left, 1 centre, 2 right
    int verticalMode = 0;   // 0 baseline, 1 bottom, 2 middle, 3 top
    EntityId style;         // null: the drawing's standard style
    short colorIndex = 256; // by layer
};

// The new text's id; nothing when the host refuses a value or the append.
std::optional<EntityId> appendText(const Drawing& drawing, const NewText& text);

} // namespace terrain::detail
