#pragma once
// What attribute definitions and attributes share beyond a text: a tag naming the value, the invisible and
// constant flags and a field length.

#include "host/entities/Text.h"

#include <string>

namespace host {

class TaggedText : public Text {
public:
    const std::string& tag() const { return tag_; }
    // A tag is one word: empty ones and ones with spaces are refused (eInvalidInput).
    ErrorStatus setTag(const std::string& tag);
    bool isInvisible() const { return invisible_; }
    ErrorStatus setInvisible(bool invisible) { return assign(invisible_, invisible); }
    bool isConstant() const { return constant_; }
    ErrorStatus setConstant(bool constant) { return assign(constant_, constant); }
    int fieldLength() const { return fieldLength_; }
    // Not negative (eInvalidInput).
    ErrorStatus setFieldLength(int length)
    {
        return length < 0 ? ErrorStatus::eInvalidInput : assign(fieldLength_, length);
    }

protected:
    TaggedText() = default;
    TaggedText(const TaggedText&) = default;

private:
    std::string tag_;
    bool invisible_ = false;
    bool constant_ = false;
    int fieldLength_ = 0;
};

} // namespace host
