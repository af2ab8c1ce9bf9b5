#include "host/application/DisplayMarks.h"

namespace host {

ErrorStatus DisplayMarks::redraw(ObjectId id, int mode)
{
    if (id.isNull())
        return ErrorStatus::eNullObjectId;
    switch (mode) {
    case kRedrawDraw:
        undrawn_.erase(id.value);
        return ErrorStatus::eOk;
    case kRedrawUndraw:
        undrawn_.insert(id.value);
        return ErrorStatus::eOk;
    case kRedrawHighlight:
        highlighted_.insert(id.value);
        return ErrorStatus::eOk;
    case kRedrawUnhighlight:
        highlighted_.erase(id.value);
        return ErrorStatus::eOk;
    default:
        return ErrorStatus::eInvalidInput;
    }
}

void DisplayMarks::clear()
{
    highlighted_.clear();
    undrawn_.clear();
}

} // namespace host
