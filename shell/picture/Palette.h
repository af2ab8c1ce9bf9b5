#pragma once
// The colours entities are drawn in on the picture's white paper: colour index, full colour, ByLayer (the layer's
// index), ByBlock (drawn as 7). Index 7 is the colour of the paper's opposite: black on white.

#include "host/database/Database.h"
#include "host/entities/Entity.h"

namespace shell {

struct Rgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// The colour of an index 1-255 on white paper (anything else: black). 1-9 the named colours, 10-249 the hue
// wheel in steps of 15 degrees with five shades and a paler twin each, 250-255 greys.
Rgb indexColor(int index);
// The colour the entity is drawn in.
Rgb entityColor(const host::Entity& entity, const host::Database& database);
// The line width in pixels of the entity's lineweight (ByLayer its layer's) at 96 pixels to the inch; one pixel at
// the least and for the default.
double lineWidthPixels(const host::Entity& entity, const host::Database& database);

} // namespace shell
