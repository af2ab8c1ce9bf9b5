#pragma once
// Who shows a drag's preview: a renderer (the shell's picture) listens to every drag of the application and
// draws the preview as it changes, with the rubber band when the drag has a base point.

#include "host/entities/Entity.h"

#include <algorithm>
#include <vector>

namespace host {

class DragObserver {
public:
    virtual ~DragObserver() = default;
    // The preview followed a new sample. Everything given is valid during the call only; points are world.
    virtual void previewChanged(const Entity& preview, const Point3d& cursor, const Point3d* rubberBase) = 0;
    // The drag is over with this drag:: status (accepted or not): stop showing its preview.
    virtual void dragEnded(int status) = 0;
};

// The observers of the application's drags, not owned; they are told in the order they were added.
class DragObservers {
public:
    void add(DragObserver& observer) { observers_.push_back(&observer); }
    void remove(DragObserver& observer)
    {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
    }
    void previewChanged(const Entity& preview, const Point3d& cursor, const Point3d* rubberBase) const
    {
        for (DragObserver* observer : observers_)
            observer->previewChanged(preview, cursor, rubberBase);
    }
    void dragEnded(int status) const
    {
        for (DragObserver* observer : observers_)
            observer->dragEnded(status);
    }

private:
    std::vector<DragObserver*> observers_;
};

} // namespace host
