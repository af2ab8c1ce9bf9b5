#pragma once
// The BLOCKS section: each BLOCK, its entities and its ENDBLK, into the block record of its name. The entities of
// the layouts (model space, the current paper space) are written in the ENTITIES section, their blocks empty.

#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"
#include "host/files/dxf/DxfDocument.h"

#include <vector>

namespace host::dxf {

// `recordsExpected`: the file's version has block records (AC1015 and later), so a block without one is noted.
void readBlock(const DxfBlock& block, ReadContext& context, bool recordsExpected);
// Reads entities of the file (of a block or of the ENTITIES section) into the block record.
void readEntities(const std::vector<DxfObject>& entities, ObjectId block, ReadContext& context, bool paperSpaceByFlag);

std::vector<DxfBlock> writeBlocks(WriteContext& context);
std::vector<DxfObject> writeLayoutEntities(WriteContext& context);

} // namespace host::dxf
