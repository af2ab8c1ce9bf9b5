#pragma once
// Puts back into a DXF object built from a host object what the file said that the host does not keep: the groups
// no codec took (each at the end of its subclass; a group the codec wrote itself wins), and the exact texts of
// converted values the host still holds unchanged.

#include "host/database/KeptData.h"
#include "host/files/dxf/DxfDocument.h"

namespace host::dxf {

// `built` must be indexed; it is indexed again. Texts are copied into the document.
void mergeKept(DxfObject& built, const KeptData* kept, DxfDocument& doc);

} // namespace host::dxf
