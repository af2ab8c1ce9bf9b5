/*
 * Stores an attribute tag only when it is non-empty and free of spaces, tabs and line breaks.
 */
#include "host/entities/TaggedText.h"

namespace host {

ErrorStatus TaggedText::setTag(const std::string& tag)
{
    if (tag.empty() || tag.find_first_of(" \t\r\n") != std::string::npos)
        return ErrorStatus::eInvalidInput;
    return assign(tag_, tag);
}

} // namespace host
