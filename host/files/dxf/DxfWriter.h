#pragma once
// Writes the generic structure back out as ASCII DXF: sections in the document's order, texts encoded for its
// version ($ACADVER, $DWGCODEPAGE), $HANDSEED kept above every handle, LF line ends.

#include "host/files/dxf/DxfDocument.h"

#include <string>

namespace host::dxf {

// DxfError when a text cannot be written (not UTF-8, or a line break inside).
std::string writeDxf(const DxfDocument& doc);

// Writes beside the target and renames over it, so that a failed write leaves the old file as it was.
// DxfError when the file cannot be written.
void writeDxfFile(const DxfDocument& doc, const std::string& path);

} // namespace host::dxf
