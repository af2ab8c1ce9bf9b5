#pragma once
// The facade's interactive calls: the host's user input and command line, by role. Points are in the current user
// system, as the user gives them. Each call answers the host's status: host::rt::kNormal, kKeyword (the keyword
// is then taken with typedKeyword), kNone (Enter), kCancel or kError.

#include "terrain/core/Values.h"

#include <string>

namespace terrain::detail {

// A point, rubber-banded from base when there is one; keywords separated by spaces (empty: none).
int askPoint(const std::string& prompt, const std::string& keywords, const Point3* base, Point3& point);
// The keyword the last call answered rt::kKeyword with (empty when there is none).
std::string typedKeyword();
// A text without spaces; Enter gives rt::kNormal and an empty text.
int askText(const std::string& prompt, std::string& text);
// A typed distance, or the distance from base to a given point.
int askDistance(const std::string& prompt, const Point3& base, double& distance);
// An entity of the drawing under the pick box, and the picked point.
int pickEntity(const std::string& prompt, EntityId& id, Point3& picked);
// A message on the command line, as it stands.
void printMessage(const std::string& text);

} // namespace terrain::detail
