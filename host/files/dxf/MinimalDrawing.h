#pragma once
// The least a DXF file of version AC1015 (2000) or AC1027 (2013) holds for other programs to open it: the
// header's version, code page and handle seed; the tables every drawing has (with the layer "0", the linetypes
// ByBlock, ByLayer and Continuous, the text and dimension style "Standard", the application "ACAD", the
// viewport "*Active"), model and paper space with their blocks and layouts, and the named-object dictionary.
// Handles and owners are consistent; entities and further entries are added by the caller.

#include "host/files/dxf/DxfDocument.h"

#include <cstdint>
#include <string_view>

namespace host::dxf {

// `acadVersion` is "AC1015" or "AC1027" (DxfError otherwise); the code page is what earlier versions' texts
// are written in. Handles start above `handlesAbove`, so that the parts can join a drawing that has handles.
DxfDocument newDrawing(std::string_view acadVersion, std::string_view dwgCodePage = "ANSI_936",
                       std::uint64_t handlesAbove = 0);

// The handle of the entry named `name` (ASCII case ignored) of a table ("LAYER", "BLOCK_RECORD", ...); 0 when
// there is none.
std::uint64_t tableEntryHandle(const DxfDocument& doc, std::string_view table, std::string_view name);

// The handle of a table's TABLE object; 0 when there is none.
std::uint64_t tableHandle(const DxfDocument& doc, std::string_view table);

} // namespace host::dxf
