#pragma once
// A non-graphical object of a kind the host does not know (a layout, a material, a table the host does not keep),
// read from a drawing file: the host keeps its type name and its owner; what it holds is the object's kept data.

#include "host/database/DbObject.h"
#include "host/database/SavedState.h"

#include <string>

namespace host {

class ProxyObject : public DbObject {
public:
    explicit ProxyObject(std::string typeName) : typeName_(std::move(typeName)) {}
    const char* typeName() const override { return typeName_.c_str(); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

private:
    std::string typeName_;
};

} // namespace host
