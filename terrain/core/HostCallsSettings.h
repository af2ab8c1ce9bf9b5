#pragma once
// The facade's calls to the host application around a drawing: system variables through result lists, the
// command line of the main window, redrawing entities with a mode.

#include "host/core/Status.h"
#include "terrain/core/Values.h"

#include <optional>
#include <string>

namespace terrain::detail {

// A system variable's value as the host's result list carries it: its kind (5001 real, 5002 plan point, 5003
// short, 5005 text, 5009 point) and the value of that kind.
struct VariableValue {
    int kind = 0;
    double real = 0.0;
    Point3 point;
    int shortValue = 0;
    std::string text;
};

// The value the host gives for the name (its list freed again); nothing when the host does not answer 5100.
std::optional<VariableValue> readVariable(const std::string& name);
// Sets the variable from a one-element list of the value's kind; true when the host answered 5100.
bool writeVariable(const std::string& name, const VariableValue& value);

// Posts each byte of the text to the host's main window as a character message, in order; false (nothing
// posted) when the host has no main window.
bool postCharacters(const std::string& text);

// Redraws the entity with a mode (1 draw, 2 undraw, 3 highlight, 4 unhighlight).
host::ErrorStatus redrawEntity(EntityId id, int mode);

} // namespace terrain::detail
