#pragma once
// The facade's calls on what the user sees: the host's commands, the view and draw order.

#include "host/application/ResultList.h"
#include "terrain/core/Drawing.h"

#include <string>

namespace terrain::detail {

// Runs a host command from its name and answers (texts, "" for Enter, entity names, selection sets): true when it
// ran to its end.
bool runCommand(const host::ResultBuffer* command);
// The host's view drawn again.
void refreshView();
// The entity drawn last in its block (the block's draw-order table made when absent).
host::ErrorStatus moveToTop(const Drawing& drawing, EntityId id);

} // namespace terrain::detail
