#pragma once
// The state of an object kept to be put back in place: a copy made by the kind's copy constructor, which copies
// everything the object holds (the ids of what it owns, not new copies of them), and put back by constructing the
// live object again from it at the same address, so that handles on it stay good. Identity, open state, the
// extension dictionary and what the drawing file said of the object (which a copy keeps without its references) are
// the database's to keep and put back: SavedObject holds them beside the state.

#include "host/database/DbObject.h"

#include <memory>
#include <new>

namespace host {

class SavedState {
public:
    virtual ~SavedState() = default;
    // Makes `live` (of the kind saved) hold the saved members again.
    virtual void putBackInto(DbObject& live) const = 0;
};

template <class T>
class SavedStateOf final : public SavedState {
public:
    explicit SavedStateOf(const T& object) : copy_(object) {}
    void putBackInto(DbObject& live) const override
    {
        T& target = static_cast<T&>(live);
        target.~T();
        new (&target) T(copy_);
    }

private:
    T copy_;
};

// All that putting an object back needs: its members and what the database keeps of it.
struct SavedObject {
    std::unique_ptr<SavedState> state;
    ObjectId owner;
    ObjectId extensionDictionary;
    std::shared_ptr<const KeptData> kept;
    bool erased = false;
};

// What each kind's saveState answers.
template <class T>
std::unique_ptr<SavedState> saveStateOf(const T& object)
{
    return std::make_unique<SavedStateOf<T>>(object);
}

} // namespace host
