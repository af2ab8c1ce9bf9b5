/*
 * Holds tags and values as two parallel lists, where the value at an index belongs to the tag at
 * that index, with count_ as their shared length. Lookups scan the tags in order, so with
 * duplicate tags only the first is ever found or replaced.
 */
#include "terrain/services/AttributeValues.h"

namespace terrain {

AttributeValues::AttributeValues(const TextList& tags) : count_(tags.count()), tags_(tags)
{
    // One empty value per tag keeps both lists the same length from the start.
    for (int i = 0; i < count_; ++i)
        values_.add(std::string());
}

void AttributeValues::clear()
{
    tags_.removeAll();
    values_.removeAll();
    count_ = 0;
}

int AttributeValues::indexOfTag(const std::string& tag) const
{
    for (int i = 0; i < tags_.count(); ++i)
        if (tags_.at(i) == tag)
            return i;
    return -1;
}

void AttributeValues::setValue(const std::string& tag, const std::string& value)
{
    const int index = indexOfTag(tag);
    if (index >= 0) {
        values_.setAt(index, value);
        return;
    }
    tags_.add(tag);
    values_.add(value);
    count_ = tags_.count();
}

int AttributeValues::getValue(const std::string& tag, std::string& value) const
{
    const int index = indexOfTag(tag);
    // The index also comes back, so a caller can tell an absent tag from a present one whose value
    // is empty.
    value = index >= 0 ? values_.at(index) : std::string();
    return index;
}

std::string AttributeValues::valueAt(int index) const
{
    // Negative indexes too: reading outside the list would otherwise throw at the caller.
    return index >= 0 && index < count_ ? values_.at(index) : std::string();
}

} // namespace terrain
