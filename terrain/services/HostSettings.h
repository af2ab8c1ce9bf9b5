#pragma once
// Host system variables by kind, and typing a command into the host's command line.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <string>

namespace terrain {

// Setters: 1 when the host accepted the value. A short outside the short range and a text longer than the text
// buffer allows are refused (0) and change nothing.
TERRAIN_API int setShortVariable(const std::string& name, int value);
TERRAIN_API int setPointVariable(const std::string& name, const Point3& value);
TERRAIN_API int setPlanPointVariable(const std::string& name, const Point2& value);
TERRAIN_API int setTextVariable(const std::string& name, const std::string& value);
TERRAIN_API int setRealVariable(const std::string& name, double value);

// Getters: the out value is emptied first; 1 and the value when the host gave one of the asked kind (either point
// kind for the point getters), 0 otherwise.
TERRAIN_API int getShortVariable(const std::string& name, int& value);
TERRAIN_API int getPointVariable(const std::string& name, Point3& value);
TERRAIN_API int getPlanPointVariable(const std::string& name, Point2& value);
TERRAIN_API int getTextVariable(const std::string& name, std::string& value);
TERRAIN_API int getRealVariable(const std::string& name, double& value);

// Types the text at the host's command line as if the user typed it: trimmed, in capitals (ASCII letters; other
// characters as they are), ended with the command terminator. Nothing happens when the host has no main window.
TERRAIN_API void sendCommandText(const std::string& text);

} // namespace terrain
