#include "host/fonts/HostFontEngine.h"

namespace host::fonts {

FontEngine& hostFontEngine()
{
    static FontEngine engine;
    return engine;
}

} // namespace host::fonts
