#pragma once
// The drag-preview facility. A tool derives from DragTool: its sampler acquires the cursor (acquirePoint) and
// says whether the sample changed, its update makes the preview entity follow the sample. drag() runs the loop
// (sample, update, redraw through the application's drag observers) until the user accepts (clicks or types a
// point), types a keyword, presses Enter or cancels. append() then puts a copy of the preview into model space;
// nothing reaches the drawing before that, so a drag that is not accepted leaves the drawing as it was.

#include "host/core/Status.h"
#include "host/entities/Entity.h"

#include <string>

namespace host {

// Input controls of a drag's acquisitions (setInputControls).
inline constexpr int kDragNoNull = 1;       // Enter is no answer: it is refused and asked again
inline constexpr int kDragPlanPoints = 32;  // acquired points lie in the user plane (user z 0)
inline constexpr int kDragNotOnBase = 64;   // a sample on the base point is not taken (no zero-length rubber band)
inline constexpr int kDragAnyKeyword = 128; // any typed text ends the drag as a keyword

// What the drag says when the user accepts where the preview cannot follow, unless the tool says otherwise.
inline constexpr const char* kDragRefusal = "Invalid point.\n";

class DragTool {
public:
    virtual ~DragTool() = default;

    void setPrompt(const std::string& prompt) { prompt_ = prompt; }
    // Keywords the drag takes, separated by spaces.
    void setKeywords(const std::string& keywords) { keywords_ = keywords; }
    // Said when the user accepts a sample the preview cannot follow; the drag goes on.
    void setRefusal(const std::string& message) { refusal_ = message; }
    void setInputControls(int flags) { controls_ = flags; }

    // The loop: drag::kNormal when the user accepted a sample the preview follows; otherwise drag::kCancel,
    // kNone, kKeyword or kError.
    int drag();
    // The keyword typed when drag answered drag::kKeyword.
    const std::string& keyword() const { return keyword_; }
    // A copy of the preview appended to the current drawing's model space: eOk and its id.
    ErrorStatus append(ObjectId& id) const;
    // Drags, and appends the preview when the drag was accepted: the drag's status (drag::kError when the append
    // fails) and, when accepted, the id.
    int dragAndAppend(ObjectId& id);

    // Acquires a sample (acquirePoint): drag::kNoChange when it equals the last one, else the acquisition's status.
    virtual int sampler() = 0;
    // Makes the preview follow the last sample; false when it cannot (the preview stays as it was).
    virtual bool update() = 0;
    // The preview entity, owned by the tool.
    virtual const Entity& preview() const = 0;

protected:
    // The next sample in world coordinates: drag::kNormal and the point, or the status that ends the drag. With a
    // base point (world) the cursor is rubber-banded from it and ortho holds it square from there.
    int acquirePoint(Point3d& point);
    int acquirePoint(Point3d& point, const Point3d& base);

private:
    int acquire(Point3d& point, const Point3d* base);
    void refuse() const;
    int end(int status) const;

    std::string prompt_;
    std::string keywords_;
    std::string refusal_ = kDragRefusal;
    std::string keyword_;
    int controls_ = 0;
    bool accepted_ = false; // the last sample was a click or a typed point
    Point3d cursor_;
    Point3d base_;
    bool hasBase_ = false;
};

} // namespace host
