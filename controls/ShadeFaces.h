#pragma once
// The generated faces of a shaded button: normal, pressed, disabled and hot faces of the button's size,
// and the two dotted focus lines, all 8 bits per pixel over a palette that runs from the button-shadow
// colour through the face colour to the highlight colour. The face patterns carry random noise from
// the C library's rand(), so a seeded sequence gives the same faces again.
#include "controls/ShadeBitmap.h"

#include <windows.h>

// The three colours the palette runs through.
struct ShadeColours {
    COLORREF shadow;
    COLORREF face;
    COLORREF light;
};
// The system's button-shadow, button-face and button-highlight colours.
ShadeColours SystemShadeColours();

// Face patterns drawn here.
enum ShadeKind : int {
    kShadeFlatNoise = 0,    // noise around the face colour (also every kind above 8)
    kShadeDiagonal = 6,     // smooth shading lit from the top left (cancel buttons)
    kShadeRoundedRims = 7,  // dark bottom to lit top, with rounded bright-left and dark-right rims
};

struct ShadeParameters {
    int kind;
    int granularity;  // noise amplitude: 0 to 127
    int highlight;    // percent toward the highlight colour for the hot and pressed faces
    int colouring;    // percent toward colour for the normal face (capped at 100)
    COLORREF colour;
};

struct ShadeFaces {
    ShadeBitmap normal;
    ShadeBitmap down;
    ShadeBitmap disabled;
    ShadeBitmap hot;
    ShadeBitmap focusHorizontal;
    ShadeBitmap focusVertical;
};

// Builds every image for a button of width x height pixels whose focus lines sit focusInset pixels in,
// replacing what faces held. Refused (false, faces unchanged) for a size below one pixel, a negative
// inset, a granularity outside 0 to 127, and the kinds 1 to 5 and 8 and negative ones, whose patterns
// this system does not draw.
bool BuildShadeFaces(ShadeFaces& faces, int width, int height, int focusInset, const ShadeParameters& parameters,
                     const ShadeColours& colours);
