#pragma once
// The facade's calls on what the user sees: the command line.

#include <string>

namespace terrain::detail {

// The text on the host's command line, as it stands.
void printMessage(const std::string& text);

} // namespace terrain::detail
