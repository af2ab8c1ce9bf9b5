#pragma once
// A table of attribute values by tag: the values a block reference's attributes take on insertion, or carry when
// read. Tags compare as whole texts, letter case included.

#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

class TERRAIN_API AttributeValues {
public:
    AttributeValues() = default;
    // As many empty values as tags.
    explicit AttributeValues(const TextList& tags);

    void clear();
    // The first index with that tag, or -1.
    int indexOfTag(const std::string& tag) const;
    // Replaces the value of the first equal tag, or appends the pair.
    void setValue(const std::string& tag, const std::string& value);
    // The index of the first equal tag and its value; -1 and an empty value when absent.
    int getValue(const std::string& tag, std::string& value) const;
    // The value at index, or an empty text for an index outside [0, count).
    std::string valueAt(int index) const;
    int count() const { return count_; }
    const TextList& tags() const { return tags_; }
    const TextList& values() const { return values_; }

private:
    int count_ = 0;
    TextList tags_;
    TextList values_;
};

} // namespace terrain
