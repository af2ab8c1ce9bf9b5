#include "terrain/core/HostCallsVariables.h"

#include "host/application/Application.h"
#include "host/application/ResultList.h"

#include <memory>

namespace terrain::detail {
namespace {

using List = std::unique_ptr<host::ResultBuffer, void (*)(host::ResultBuffer*)>;

List read(const std::string& name)
{
    host::ResultBuffer* value = nullptr;
    if (host::application().getVariable(name, value) != host::rt::kNormal) {
        host::freeList(value);
        value = nullptr;
    }
    return List(value, &host::freeList);
}

bool write(const std::string& name, host::ResultBuffer* value)
{
    const List owned(value, &host::freeList);
    return owned != nullptr && host::application().setVariable(name, owned.get()) == host::rt::kNormal;
}

} // namespace

bool setRealVariable(const std::string& name, double value)
{
    return write(name, host::buildList(host::kind::kReal, value, 0));
}

bool setPointVariable(const std::string& name, const Point3& value)
{
    const double p[3] = {value.x, value.y, value.z};
    return write(name, host::buildList(host::kind::kPoint3, p, 0));
}

bool setShortVariable(const std::string& name, int value)
{
    return write(name, host::buildList(host::kind::kShort, value, 0));
}

SavedVariables::SavedVariables(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (List value = read(name))
            saved_.emplace_back(name, std::move(value));
}

SavedVariables::~SavedVariables()
{
    for (const auto& [name, value] : saved_)
        host::application().setVariable(name, value.get());
}

} // namespace terrain::detail
