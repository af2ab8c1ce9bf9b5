/*
 * Keeps its own clone of each preview so that it outlives the caller's entity; the end of a drag
 * drops the preview and the band base but keeps the cursor.
 */
#include "shell/picture/DragPreview.h"

namespace shell {

void DragPreview::previewChanged(const host::Entity& preview, const host::Point3d& cursor,
                                 const host::Point3d* rubberBase)
{
    preview_ = preview.clone();
    cursor_ = cursor;
    rubberBase_ = rubberBase != nullptr ? std::optional<host::Point3d>(*rubberBase) : std::nullopt;
}

void DragPreview::dragEnded(int)
{
    preview_.reset();
    rubberBase_.reset();
}

} // namespace shell
