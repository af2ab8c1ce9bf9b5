#pragma once
// How entities are shown apart from their own properties: highlighted (picked, or pointed out by a command) or
// undrawn for a while. Redrawing an entity with a mode changes its mark; whatever draws the drawing asks here.

#include "host/core/ObjectId.h"
#include "host/core/Status.h"

#include <set>

namespace host {

// Redraw modes.
inline constexpr int kRedrawDraw = 1;        // shown again
inline constexpr int kRedrawUndraw = 2;      // left out of the picture until drawn again
inline constexpr int kRedrawHighlight = 3;   // shown highlighted
inline constexpr int kRedrawUnhighlight = 4; // shown plainly again

class DisplayMarks {
public:
    // eNullObjectId for the null id, eInvalidInput for a mode that is none of the four.
    ErrorStatus redraw(ObjectId id, int mode);
    bool isHighlighted(ObjectId id) const { return highlighted_.count(id.value) != 0; }
    bool isUndrawn(ObjectId id) const { return undrawn_.count(id.value) != 0; }
    bool hasHighlights() const { return !highlighted_.empty(); }
    void clear();

private:
    std::set<std::uint64_t> highlighted_;
    std::set<std::uint64_t> undrawn_;
};

} // namespace host
