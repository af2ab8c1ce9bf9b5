#pragma once
// Drawings as DXF files: a whole drawing read into a fresh database, and a database written as a drawing. ASCII DXF
// of versions AC1015 (2000) and AC1027 (2013) is written; those and the versions around them are read. What the
// host does not interpret (a property it has no field for, an object of a kind it does not know, a table or
// section it does not keep) is kept with the database and written back, so that a drawing read and written again
// keeps every value; the notes say what was decided or left out.
//
// A bad file gives a DxfError with the line and what is wrong; nothing of it is kept (the caller's database is
// never touched: the file is read into a new one).

#include "host/database/Database.h"
#include "host/files/dxf/DxfDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace host::dxf {

struct DrawingRead {
    std::unique_ptr<Database> database;
    // What reading decided or left out, for the user ("line 120: the layer "X" is not in the LAYER table...").
    std::vector<std::string> notes;
};

DrawingRead readDrawing(const DxfDocument& doc);
DrawingRead readDrawingText(std::string text);
DrawingRead readDrawingFile(const std::string& path);

struct WriteOptions {
    // "AC1015" or "AC1027"; empty: the version the drawing was read from (AC1015 for older files, AC1027 for newer
    // ones), AC1027 for a drawing that never came from a file.
    std::string version;
    // $DWGCODEPAGE, the encoding of AC1015's texts; empty: the drawing's own, else ANSI_936 (Chinese drawings).
    std::string codePage;
    // An existing file is first copied to the same name with the extension ".bak" (a failed copy writes nothing).
    bool keepBackup = false;
};

// The drawing as a DXF document (its texts are the document's own).
DxfDocument drawingDocument(const Database& database, const WriteOptions& options = {});
// Writes beside the target and renames over it: a failed write leaves an existing file as it was.
void writeDrawingFile(const Database& database, const std::string& path, const WriteOptions& options = {});

} // namespace host::dxf
