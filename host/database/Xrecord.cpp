/*
 * Stores an Xrecord's list only when every element has a known, non-None kind and is not a
 * selection set; an empty list passes.
 */
#include "host/database/Xrecord.h"

#include "host/core/Status.h"

#include <algorithm>

namespace host {

ErrorStatus Xrecord::setData(const DataList& data)
{
    const bool valid = std::all_of(data.begin(), data.end(), [](const DataValue& element) {
        const ValueKind kind = element.kind();
        return kind != ValueKind::Unknown && kind != ValueKind::None && element.code != kind::kSelectionSet;
    });
    return valid ? assign(data_, data) : ErrorStatus::eInvalidInput;
}

} // namespace host
