#pragma once
// What a drag shows while it runs: the shell listens to the application's drags and keeps a copy of the latest
// preview, the cursor and the rubber band's base, so that a picture made during the drag draws them.

#include "host/application/DragObserver.h"

#include <memory>
#include <optional>

namespace shell {

class DragPreview : public host::DragObserver {
public:
    void previewChanged(const host::Entity& preview, const host::Point3d& cursor,
                        const host::Point3d* rubberBase) override;
    void dragEnded(int status) override;

    // Null while no drag shows anything.
    const host::Entity* preview() const { return preview_.get(); }
    const host::Point3d& cursor() const { return cursor_; }
    const std::optional<host::Point3d>& rubberBase() const { return rubberBase_; }

private:
    std::unique_ptr<host::Entity> preview_;
    host::Point3d cursor_;
    std::optional<host::Point3d> rubberBase_;
};

} // namespace shell
