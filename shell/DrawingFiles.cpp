#include "shell/DrawingFiles.h"

#include "host/application/Application.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfError.h"

#include <new>

namespace shell {

bool openDrawing(const std::string& path, std::string& message)
{
    host::dxf::DrawingRead read;
    try {
        read = host::dxf::readDrawingFile(path);
    } catch (const host::dxf::DxfError& e) {
        message = path + ": " + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        message = path + ": the drawing does not fit in memory";
        return false;
    }
    // What reading decided or left out is the user's to know, before the drawing replaces the current one.
    message.clear();
    for (const std::string& note : read.notes)
        message += path + ": note: " + note + "\n";
    message += "Opened " + path + ".";
    host::application().adoptDrawing(std::move(read.database));
    return true;
}

bool saveDrawing(const std::string& path, std::string& message)
{
    try {
        host::dxf::writeDrawingFile(host::application().workingDatabase(), path);
    } catch (const host::dxf::DxfError& e) {
        message = path + ": " + e.what();
        return false;
    }
    message = "Saved " + path + ".";
    return true;
}

} // namespace shell
