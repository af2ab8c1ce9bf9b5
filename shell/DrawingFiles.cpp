#include "shell/DrawingFiles.h"

namespace shell {
namespace {

// What the shell says until the host reads and writes whole drawings.
constexpr const char* kNotAvailable = "reading and writing DXF drawings is not available in this build yet";

} // namespace

bool openDrawing(const std::string& path, std::string& message)
{
    message = path + ": " + kNotAvailable;
    return false;
}

bool saveDrawing(const std::string& path, std::string& message)
{
    message = path + ": " + kNotAvailable;
    return false;
}

} // namespace shell
