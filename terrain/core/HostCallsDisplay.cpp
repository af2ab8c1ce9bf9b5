#include "terrain/core/HostCallsDisplay.h"

#include "host/application/Application.h"

namespace terrain::detail {

void printMessage(const std::string& text) { host::application().commandLine().print(text); }

} // namespace terrain::detail
