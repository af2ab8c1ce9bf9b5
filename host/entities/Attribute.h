#pragma once
// An attribute: the value a block reference carries for one tag of its block's attribute definitions. It is owned
// by the reference and moves with it.

#include "host/entities/TaggedText.h"

namespace host {

class Attribute : public TaggedText {
public:
    Attribute() = default;
    const char* typeName() const override { return "ATTRIB"; }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<Attribute>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
};

} // namespace host
