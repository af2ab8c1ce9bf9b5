#pragma once
// A group: a named set of entities, kept in the drawing's group dictionary under its name. Erasing a member does
// not change the group; its live members are what it holds.

#include "host/database/SavedState.h"

#include <string>
#include <vector>

namespace host {

class Group : public DbObject {
public:
    const char* typeName() const override { return "GROUP"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const std::string& description() const { return description_; }
    ErrorStatus setDescription(const std::string& description) { return assign(description_, description); }
    // Picking one member selects the whole group.
    bool isSelectable() const { return selectable_; }
    ErrorStatus setSelectable(bool selectable) { return assign(selectable_, selectable); }

    // The members in the order they were added, erased ones too.
    const std::vector<ObjectId>& entityIds() const { return members_; }
    // Adds a member at the end (an id already there stays where it is); eInvalidInput for the null id.
    ErrorStatus append(ObjectId id);
    // eKeyNotFound when it is no member.
    ErrorStatus remove(ObjectId id);

private:
    std::string description_;
    bool selectable_ = true;
    std::vector<ObjectId> members_;
};

} // namespace host
