#pragma once
// What a drawing file said about an object that the host does not interpret (a property it has no field for, or a
// whole object of a kind it does not know): kept with the object so that saving the drawing writes it back. The
// host never looks inside; only the file format that made it does.

#include <memory>

namespace host {

class KeptData {
public:
    virtual ~KeptData() = default;
    // A copy fit for another drawing: references to objects of this one would name other objects there, so they go.
    virtual std::shared_ptr<const KeptData> withoutReferences() const = 0;
};

} // namespace host
