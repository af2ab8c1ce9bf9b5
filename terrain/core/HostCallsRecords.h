#pragma once
// The facade's calls on data kept in dictionaries: records (lists of data under a key) in an object's extension
// dictionary or in a section of the drawing's named-object dictionary, and the conversion of the host's result
// lists to the data a drawing keeps.

#include "host/application/ResultList.h"
#include "host/database/DataList.h"
#include "terrain/core/Drawing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// A caller's chain as drawing data; nothing when it holds what a drawing cannot keep.
std::optional<host::DataList> dataOfChain(const Drawing& drawing, const host::ResultBuffer* chain);
// A new chain for the caller to free; null for empty data.
host::ResultBuffer* chainOfData(const Drawing& drawing, const host::DataList& data);

// Where a record lives: an object's extension dictionary, or a section of the named-object dictionary.
struct RecordPlace {
    enum class Kind { ExtensionDictionary, NamedSection };
    Kind kind = Kind::ExtensionDictionary;
    EntityId owner;      // ExtensionDictionary
    std::string section; // NamedSection
};
RecordPlace extensionRecords(EntityId owner);
RecordPlace namedSection(const std::string& section);

// The record under key takes `data` (appended behind its old content when `append`); the dictionary and the record
// are made when absent. The whole content after the change, or nothing (and the drawing as it was) on a refusal.
std::optional<host::DataList> writeRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key,
                                          const host::DataList& data, bool append);
// The record's content; nothing when the place or the key is absent (nothing is made by a read).
std::optional<host::DataList> readRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key);
// The record erased and its key removed; a named section left empty goes too. eKeyNotFound when there is none.
host::ErrorStatus removeRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key);
// The keys of a named section in dictionary order; empty when it is absent.
std::vector<std::string> sectionKeys(const Drawing& drawing, const std::string& section);

// The stored data's elements before the caller's `callers` last ones as a new chain, the caller's chain linked
// behind them: the caller's elements stay where they are and its pointer then holds the whole stored chain.
host::ResultBuffer* linkBehindStored(const Drawing& drawing, host::DataList stored, std::size_t callers,
                                     host::ResultBuffer* chain);

// Stores the caller's chain (`write`(drawing, data) answers the whole stored data, or nothing on a refusal) and
// links it behind what was stored before it; 1 on success, 0 with the caller's chain untouched otherwise.
template <class Write>
int storeChain(host::ResultBuffer*& chain, Write write)
{
    const Drawing drawing;
    const std::optional<host::DataList> data = dataOfChain(drawing, chain);
    const std::optional<host::DataList> stored = data ? write(drawing, *data) : std::nullopt;
    if (!stored)
        return 0;
    chain = linkBehindStored(drawing, *stored, data->size(), chain);
    return 1;
}

// The data `read`(drawing) answers as a new chain for the caller (null first and when nothing was read); 1 when it
// was read.
template <class Read>
int readChain(host::ResultBuffer*& chain, Read read)
{
    chain = nullptr;
    const Drawing drawing;
    const std::optional<host::DataList> data = read(drawing);
    if (!data)
        return 0;
    chain = chainOfData(drawing, *data);
    return 1;
}

} // namespace terrain::detail
