#include "terrain/core/HostCallsGroups.h"

namespace terrain::detail {

// The host has no group dictionary yet: no group can be made, and the caller fails.
bool makeGroup(const Drawing&, const std::string&, const std::vector<EntityId>&) { return false; }

} // namespace terrain::detail
