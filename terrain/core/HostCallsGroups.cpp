#include "terrain/core/HostCallsGroups.h"

#include "host/database/Dictionary.h"
#include "host/database/Group.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

bool makeGroup(const Drawing& drawing, const std::string& name, const std::vector<EntityId>& entities)
{
    host::ObjectPtr<host::Dictionary> groups;
    // A group already of that name is replaced, as a dictionary's entry is: the name is the caller's.
    if (openAs(drawing, drawing.database().groupDictionaryId(), groups, host::OpenMode::Write) !=
        host::ErrorStatus::eOk)
        return false;
    auto group = std::make_unique<host::Group>();
    for (const EntityId id : entities)
        if (group->append(id) != host::ErrorStatus::eOk)
            return false;
    host::ObjectId id;
    return groups->setAt(name, group, id) == host::ErrorStatus::eOk;
}

} // namespace terrain::detail
