#pragma once
// Drawings as files: opening a DXF drawing as the current one and saving the current one.

#include <string>

namespace shell {

// True and the drawing current (with what reading noted); false and the reason (nothing changed). An existing
// file is replaced only by a complete new one.
bool openDrawing(const std::string& path, std::string& message);
bool saveDrawing(const std::string& path, std::string& message);

} // namespace shell
