#pragma once
// The host's one font engine: entities measure their texts with it and renderers draw the same glyphs, so that
// what a drawing says about a text's size is what a picture of it shows. The host runs on one thread.

#include "host/fonts/FontEngine.h"

namespace host::fonts {

FontEngine& hostFontEngine();

} // namespace host::fonts
