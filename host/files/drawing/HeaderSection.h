#pragma once
// The HEADER section. The host holds the drawing's current layer ($CLAYER) and its insertion base ($INSBASE, the
// origin of model space, which a drawing inserted as a block has as its base point); the writer decides the
// version, code page and handle seed. Every other variable is kept and written back as it was, in its place.

#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"
#include "host/files/dxf/DxfDocument.h"

namespace host::dxf {

// Keeps the variables and sets the insertion base; the current layer is set by applyCurrentLayer once the
// layers are read.
void readHeader(const DxfSection& header, ReadContext& context);
void applyCurrentLayer(const DxfDocument& doc, ReadContext& context);

// The version and code page to write: the options', else the drawing's own (the nearest version written), else
// AC1027 and ANSI_936. DxfError for a version that is not written.
std::string versionToWrite(const Database& database, const std::string& asked);
std::string codePageToWrite(const Database& database, const std::string& asked);

void writeHeader(WriteContext& context, const std::string& version, const std::string& codePage);

} // namespace host::dxf
