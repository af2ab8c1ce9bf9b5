/*
 * Maps the header's integer-result calls for extended data and extension-dictionary records onto
 * detail helpers. Writes go through storeChain, reads through readChain, each with a lambda that
 * receives a detail::Drawing, and removals turn a helper's outcome into an int with succeeded.
 * setXData and appendXData differ only in the append flag, and setRecord and appendRecord do
 * likewise. setRecord takes a const chain that is not handed back, so it converts the chain
 * itself.
 */
#include "terrain/services/AttachedData.h"

#include "terrain/core/HostCallsRecords.h"
#include "terrain/core/HostCallsXData.h"
#include "terrain/core/Results.h"

namespace terrain {

int setXData(EntityId id, std::string application, host::ResultBuffer*& chain)
{
    return detail::storeChain(chain, [&](const detail::Drawing& drawing, const host::DataList& data) {
        // false stores the data in place of what the application had; appendXData passes true to
        // add it behind.
        return detail::writeExtendedData(drawing, id, application, data, false);
    });
}

int appendXData(EntityId id, std::string application, host::ResultBuffer*& chain)
{
    return detail::storeChain(chain, [&](const detail::Drawing& drawing, const host::DataList& data) {
        return detail::writeExtendedData(drawing, id, application, data, true);
    });
}

int readXData(EntityId id, std::string application, host::ResultBuffer*& chain)
{
    return detail::readChain(
        chain, [&](const detail::Drawing& drawing) { return detail::readExtendedData(drawing, id, application); });
}

int removeXData(EntityId id, std::string application)
{
    // The Drawing is constructed once for this single call.
    return detail::succeeded(detail::removeExtendedData(detail::Drawing(), id, application));
}

int setRecord(EntityId id, std::string key, const host::ResultBuffer* chain)
{
    const detail::Drawing drawing;
    const std::optional<host::DataList> data = detail::dataOfChain(drawing, chain);
    // If the chain does not convert, the && short-circuits and nothing is written.
    return detail::succeeded(data && detail::writeRecord(drawing, detail::extensionRecords(id), key, *data, false));
}

int appendRecord(EntityId id, std::string key, host::ResultBuffer*& chain)
{
    return detail::storeChain(chain, [&](const detail::Drawing& drawing, const host::DataList& data) {
        return detail::writeRecord(drawing, detail::extensionRecords(id), key, data, true);
    });
}

int readRecord(EntityId id, std::string key, host::ResultBuffer*& chain)
{
    return detail::readChain(chain, [&](const detail::Drawing& drawing) {
        // Records are looked up in the object's extension dictionary.
        return detail::readRecord(drawing, detail::extensionRecords(id), key);
    });
}

int removeRecord(EntityId id, std::string key)
{
    return detail::succeeded(detail::removeRecord(detail::Drawing(), detail::extensionRecords(id), key));
}

} // namespace terrain
