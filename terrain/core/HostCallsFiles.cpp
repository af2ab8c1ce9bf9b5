/*
 * Moves entities between the drawing and drawing files on disk. loadDrawingAsBlock reads a file
 * into a side database and inserts that database into the drawing as a named block.
 * saveEntitiesAsDrawing writes the entities out into a new database and then to a file. A read or
 * write error from the file layer is caught, printed on the command line with the path, and
 * answered as nothing or false.
 */
#include "terrain/core/HostCallsFiles.h"

#include "host/application/Application.h"
#include "host/entities/DrawingCopy.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfError.h"

namespace terrain::detail {

namespace {

// The drawing format of new files: the later of the two the host writes.
constexpr const char* kDrawingVersion = "AC1027";

void tellUser(const std::string& what) { host::application().commandLine().print(what + "\n"); }

} // namespace

std::optional<EntityId> loadDrawingAsBlock(const Drawing& drawing, const std::string& path, const std::string& name)
{
    std::unique_ptr<host::Database> side;
    try {
        side = host::dxf::readDrawingFile(path).database;
    } catch (const host::dxf::DxfError& e) {
        tellUser(path + ": " + e.what());
        return std::nullopt;
    }
    EntityId id;
    if (host::insertDrawingAsBlock(drawing.database(), *side, name, id) != host::ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

bool saveEntitiesAsDrawing(const Drawing& drawing, const std::string& path, const Point3& base,
                           const std::vector<EntityId>& ids)
{
    std::unique_ptr<host::Database> out;
    // The new database is built first, so an entity that does not open stops the call here, before
    // any file is touched.
    if (host::writeBlockOut(drawing.database(), ids, toHost(base), out) != host::ErrorStatus::eOk)
        return false;
    try {
        host::dxf::WriteOptions options;
        options.version = kDrawingVersion;
        options.keepBackup = true;
        host::dxf::writeDrawingFile(*out, path, options);
    } catch (const host::dxf::DxfError& e) {
        tellUser(path + ": " + e.what());
        return false;
    }
    return true;
}

} // namespace terrain::detail
