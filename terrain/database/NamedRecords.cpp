/*
 * Each service maps the section name through detail::namedSection, hands the record work to the
 * detail record helpers, and turns the outcome into 1 or 0.
 */
#include "terrain/database/NamedRecords.h"

#include "terrain/core/HostCallsRecords.h"
#include "terrain/core/Results.h"

namespace terrain {

int storeNamedRecord(std::string section, std::string key, const host::ResultBuffer* list)
{
    const detail::Drawing drawing;
    // The caller's chain is turned into a data list first; a chain that cannot be read writes
    // nothing and gives 0.
    const std::optional<host::DataList> data = detail::dataOfChain(drawing, list);
    return detail::succeeded(data && detail::writeRecord(drawing, detail::namedSection(section), key, *data, false));
}

int appendNamedRecord(std::string section, std::string key, host::ResultBuffer*& list)
{
    return detail::storeChain(list, [&](const detail::Drawing& drawing, const host::DataList& data) {
        // `true` asks writeRecord to append, where storeNamedRecord passes `false` to replace.
        return detail::writeRecord(drawing, detail::namedSection(section), key, data, true);
    });
}

int readNamedRecord(std::string section, std::string key, host::ResultBuffer*& list)
{
    return detail::readChain(list, [&](const detail::Drawing& drawing) {
        return detail::readRecord(drawing, detail::namedSection(section), key);
    });
}

int deleteNamedRecord(std::string section, std::string key)
{
    return detail::succeeded(detail::removeRecord(detail::Drawing(), detail::namedSection(section), key));
}

int namedRecordKeys(std::string section, TextList& keys)
{
    keys.removeAll();
    for (const std::string& key : detail::sectionKeys(detail::Drawing(), section))
        keys.add(key);
    return 0;
}

} // namespace terrain
