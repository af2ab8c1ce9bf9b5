#pragma once
// Wildcard patterns as drawing hosts match names: letters compare without regard to ASCII case; "*" any run, "?"
// any one character, "#" a digit, "@" a letter, "." a character that is neither, "[...]" one of those ("[~...]"
// none of them, "a-z" a range), "~" first negates the pattern, "," separates alternatives, "`" takes the next
// character as it is.

#include <string>

namespace host {

bool matchesWildcard(const std::string& text, const std::string& pattern);

} // namespace host
