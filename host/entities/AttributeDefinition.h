#pragma once
// An attribute definition in a block: the tag, the prompt and default value (its text) of a value that each
// reference of the block carries as an attribute. A constant definition's value is the same everywhere and is not
// carried by references.

#include "host/entities/TaggedText.h"

namespace host {

class AttributeDefinition : public TaggedText {
public:
    AttributeDefinition() = default;
    const char* typeName() const override { return "ATTDEF"; }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<AttributeDefinition>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const std::string& prompt() const { return prompt_; }
    ErrorStatus setPrompt(const std::string& prompt) { return assign(prompt_, prompt); }
    bool isVerifiable() const { return verifiable_; }
    ErrorStatus setVerifiable(bool verifiable) { return assign(verifiable_, verifiable); }
    bool isPreset() const { return preset_; }
    ErrorStatus setPreset(bool preset) { return assign(preset_, preset); }

private:
    std::string prompt_;
    bool verifiable_ = false;
    bool preset_ = false;
};

} // namespace host
