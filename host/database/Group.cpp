/*
 * Edits a group's member list, keeping it free of duplicates and of the null id; both edits need
 * write access.
 */
#include "host/database/Group.h"

#include <algorithm>

namespace host {

ErrorStatus Group::append(ObjectId id)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (id.isNull())
        return ErrorStatus::eInvalidInput;
    // Appending an id already present returns eOk and leaves it where it was.
    if (std::find(members_.begin(), members_.end(), id) == members_.end())
        members_.push_back(id);
    return ErrorStatus::eOk;
}

ErrorStatus Group::remove(ObjectId id)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    const auto found = std::find(members_.begin(), members_.end(), id);
    if (found == members_.end())
        return ErrorStatus::eKeyNotFound;
    members_.erase(found);
    return ErrorStatus::eOk;
}

} // namespace host
