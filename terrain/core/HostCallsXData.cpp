#include "terrain/core/HostCallsXData.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsAtomic.h"

namespace terrain::detail {

using host::ErrorStatus;

namespace {
constexpr int kApplicationCode = 1001;
}

std::optional<host::DataList> readExtendedData(const Drawing& drawing, EntityId id, const std::string& application)
{
    host::ObjectPtr<host::DbObject> object;
    if (openAs(drawing, id, object) != ErrorStatus::eOk)
        return std::nullopt;
    // An empty name would ask the host for every application's data.
    return application.empty() ? host::DataList() : object->xData(application);
}

std::optional<host::DataList> writeExtendedData(const Drawing& drawing, EntityId id, const std::string& application,
                                                const host::DataList& data, bool append)
{
    return atomically(drawing, [&]() -> std::optional<host::DataList> {
        host::ObjectPtr<host::DbObject> object;
        if (openAs(drawing, id, object, host::OpenMode::Write) != ErrorStatus::eOk)
            return std::nullopt;
        host::DataList chain = append && !application.empty() ? object->xData(application) : host::DataList();
        if (chain.empty()) {
            if (drawing.database().registerApplication(application) != ErrorStatus::eOk)
                return std::nullopt;
            chain.push_back(host::DataValue::ofText(kApplicationCode, application));
        }
        chain.insert(chain.end(), data.begin(), data.end());
        if (object->setXData(chain) != ErrorStatus::eOk)
            return std::nullopt;
        return chain;
    });
}

ErrorStatus removeExtendedData(const Drawing& drawing, EntityId id, const std::string& application)
{
    host::ObjectPtr<host::DbObject> object;
    if (const ErrorStatus status = openAs(drawing, id, object, host::OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    return object->setXData({host::DataValue::ofText(kApplicationCode, application)});
}

} // namespace terrain::detail
