#pragma once
// Reads an ASCII DXF file into its generic structure. A bad file gives a DxfError with the line and what is
// wrong; nothing is kept of it.

#include "host/files/dxf/DxfDocument.h"

#include <string>

namespace host::dxf {

struct ReadOptions {
    // THUMBNAILIMAGE and sections this layer does not know are kept whole; false skips them with a note.
    bool keepOtherSections = true;
};

DxfDocument readDxf(std::string text, const ReadOptions& options = {});
DxfDocument readDxfFile(const std::string& path, const ReadOptions& options = {});

} // namespace host::dxf
