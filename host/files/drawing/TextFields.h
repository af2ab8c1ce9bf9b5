#pragma once
// The fields a single-line text shares with attributes and attribute definitions (the AcDbText subclass). The
// vertical alignment stands apart in each kind: 73 of a second AcDbText in a TEXT, 74 of its own subclass in an
// attribute, so the caller says where.

#include "host/entities/Text.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"

namespace host::dxf {

void readTextFields(ObjectReader& reader, ReadContext& context, Text& text, FieldReader& vertical, int verticalCode);
// The AcDbText subclass without the vertical alignment.
void writeTextFields(const Text& text, ObjectBuilder& out, WriteContext& context);

} // namespace host::dxf
