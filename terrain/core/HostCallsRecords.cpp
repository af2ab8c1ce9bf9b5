/*
 * Keeps lists of drawing data under string keys, in one of two places: an object's extension
 * dictionary or a section dictionary inside the drawing's named-object dictionary. Both places are
 * found through dictionaryOf, which makes the dictionary only when asked to. Writes and removals
 * run their steps inside atomically, while reads only open objects and never make anything. The
 * chain helpers convert between the host's result-buffer chains and data lists, and
 * linkBehindStored joins the caller's chain to what was stored before it.
 */
#include "terrain/core/HostCallsRecords.h"

#include "host/application/ListData.h"
#include "host/database/Dictionary.h"
#include "host/database/Xrecord.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsAtomic.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::OpenMode;

std::optional<host::DataList> dataOfChain(const Drawing& drawing, const host::ResultBuffer* chain)
{
    return host::dataFromList(drawing.database(), chain);
}

host::ResultBuffer* chainOfData(const Drawing& drawing, const host::DataList& data)
{
    return host::listFromData(drawing.database(), data);
}

host::ResultBuffer* linkBehindStored(const Drawing& drawing, host::DataList stored, std::size_t callers,
                                     host::ResultBuffer* chain)
{
    // Requires callers <= stored.size(): storeChain passes the count of elements the write
    // appended, and these sit at the end. Dropping them leaves the earlier content, so with 5
    // stored elements of which the caller's are 2, the first 3 become a new chain. After a
    // non-append write, stored holds only the caller's elements and shrinks to empty.
    stored.resize(stored.size() - callers);
    host::ResultBuffer* head = chainOfData(drawing, stored);
    // Nothing stored before the caller's data: the caller's own chain is the whole stored chain
    // and is returned unchanged.
    if (head == nullptr)
        return chain;
    // Walks to the tail of the new chain and hangs the caller's chain there, so the caller's
    // buffers are reused in place and not copied.
    host::ResultBuffer* last = head;
    while (last->next != nullptr)
        last = last->next;
    last->next = chain;
    return head;
}

// The kind keeps its default, ExtensionDictionary, and the section stays empty.
RecordPlace extensionRecords(EntityId owner)
{
    RecordPlace place;
    place.owner = owner;
    return place;
}

RecordPlace namedSection(const std::string& section)
{
    RecordPlace place;
    place.kind = RecordPlace::Kind::NamedSection;
    place.section = section;
    return place;
}

namespace {

// The place's dictionary; made when absent and `make`, else nothing.
std::optional<host::ObjectId> dictionaryOf(const Drawing& drawing, const RecordPlace& place, bool make)
{
    host::Database& database = drawing.database();
    if (place.kind == RecordPlace::Kind::ExtensionDictionary) {
        host::ObjectPtr<host::DbObject> owner;
        // The owner is opened for read; it is upgraded to write only when an extension dictionary
        // has to be made.
        if (openAs(drawing, place.owner, owner) != ErrorStatus::eOk)
            return std::nullopt;
        // Short-circuits: with no dictionary and make false the call returns nothing without
        // upgrading. Otherwise any failing step (upgrade, create) also gives nothing.
        if (owner->extensionDictionary().isNull() && (!make || owner.upgradeOpen() != ErrorStatus::eOk ||
                                                      owner->createExtensionDictionary() != ErrorStatus::eOk))
            return std::nullopt;
        // Read again after a create so that the newly made dictionary's id is returned.
        return owner->extensionDictionary();
    }
    host::ObjectPtr<host::Dictionary> named;
    if (openAs(drawing, database.namedObjectsDictionaryId(), named) != ErrorStatus::eOk)
        return std::nullopt;
    host::ObjectId section;
    // An existing section is returned at once, so the named dictionary is never upgraded for a
    // read or for a section already present.
    if (named->getAt(place.section, section) == ErrorStatus::eOk)
        return section;
    auto made = std::make_unique<host::Dictionary>();
    if (!make || named.upgradeOpen() != ErrorStatus::eOk ||
        named->setAt(place.section, made, section) != ErrorStatus::eOk)
        return std::nullopt;
    return section;
}

std::optional<host::ObjectId> recordIn(const Drawing& drawing, const RecordPlace& place, const std::string& key)
{
    // make is false, so a missing dictionary means no record rather than a new dictionary.
    const std::optional<host::ObjectId> dictionaryId = dictionaryOf(drawing, place, false);
    host::ObjectPtr<host::Dictionary> dictionary;
    host::ObjectId record;
    if (!dictionaryId || openAs(drawing, *dictionaryId, dictionary) != ErrorStatus::eOk ||
        dictionary->getAt(key, record) != ErrorStatus::eOk)
        return std::nullopt;
    return record;
}

} // namespace

std::optional<host::DataList> writeRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key,
                                          const host::DataList& data, bool append)
{
    return atomically(drawing, [&]() -> std::optional<host::DataList> {
        const std::optional<host::ObjectId> dictionaryId = dictionaryOf(drawing, place, true);
        host::ObjectPtr<host::Dictionary> dictionary;
        if (!dictionaryId || openAs(drawing, *dictionaryId, dictionary) != ErrorStatus::eOk)
            return std::nullopt;
        host::ObjectId recordId;
        const ErrorStatus lookup = dictionary->getAt(key, recordId);
        // The key is absent, so a new record takes the data. With no old content, append makes no
        // difference, and the data is the whole content.
        if (lookup == ErrorStatus::eKeyNotFound) {
            auto record = std::make_unique<host::Xrecord>();
            // The dictionary was opened for read and is upgraded only here, where a key is added.
            if (record->setData(data) != ErrorStatus::eOk || dictionary.upgradeOpen() != ErrorStatus::eOk ||
                dictionary->setAt(key, record, recordId) != ErrorStatus::eOk)
                return std::nullopt;
            return data;
        }
        dictionary.close();
        host::ObjectPtr<host::Xrecord> record;
        // Any lookup answer other than eOk or eKeyNotFound ends the write with nothing.
        if (lookup != ErrorStatus::eOk || openAs(drawing, recordId, record, OpenMode::Write) != ErrorStatus::eOk)
            return std::nullopt;
        // Old content [a, b] and data [c] give [a, b, c] with append and [c] without. The whole
        // content is returned, which is what linkBehindStored expects as stored.
        host::DataList content = append ? record->data() : host::DataList();
        content.insert(content.end(), data.begin(), data.end());
        if (record->setData(content) != ErrorStatus::eOk)
            return std::nullopt;
        return content;
    });
}

std::optional<host::DataList> readRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key)
{
    const std::optional<host::ObjectId> recordId = recordIn(drawing, place, key);
    host::ObjectPtr<host::Xrecord> record;
    if (!recordId || openAs(drawing, *recordId, record) != ErrorStatus::eOk)
        return std::nullopt;
    return record->data();
}

ErrorStatus removeRecord(const Drawing& drawing, const RecordPlace& place, const std::string& key)
{
    return atomically(drawing, [&]() {
        const std::optional<host::ObjectId> dictionaryId = dictionaryOf(drawing, place, false);
        // A place without a dictionary reports eKeyNotFound. A missing key in an existing
        // dictionary reports whatever remove answers.
        if (!dictionaryId)
            return ErrorStatus::eKeyNotFound;
        host::ObjectPtr<host::Dictionary> dictionary;
        host::ObjectId record;
        if (const ErrorStatus status = openAs(drawing, *dictionaryId, dictionary, OpenMode::Write);
            status != ErrorStatus::eOk)
            return status;
        // remove hands back the record's id, which is then erased from the database.
        if (const ErrorStatus status = dictionary->remove(key, record); status != ErrorStatus::eOk)
            return status;
        if (const ErrorStatus status = drawing.database().erase(record); status != ErrorStatus::eOk)
            return status;
        // Only a named section is dropped when it empties; an extension dictionary stays even with
        // no entries. This is read before the dictionary is closed.
        const bool emptySection = place.kind == RecordPlace::Kind::NamedSection && dictionary->numEntries() == 0;
        dictionary.close();
        if (!emptySection)
            return ErrorStatus::eOk;
        host::ObjectPtr<host::Dictionary> named;
        host::ObjectId section;
        // The named-object dictionary is opened for write to take out the empty section's key, and
        // the section itself is erased after that dictionary is closed.
        if (const ErrorStatus status =
                openAs(drawing, drawing.database().namedObjectsDictionaryId(), named, OpenMode::Write);
            status != ErrorStatus::eOk)
            return status;
        if (const ErrorStatus status = named->remove(place.section, section); status != ErrorStatus::eOk)
            return status;
        named.close();
        return drawing.database().erase(section);
    });
}

std::vector<std::string> sectionKeys(const Drawing& drawing, const std::string& section)
{
    // make is false, so an absent section gives no keys and is not made.
    const std::optional<host::ObjectId> dictionaryId = dictionaryOf(drawing, namedSection(section), false);
    host::ObjectPtr<host::Dictionary> dictionary;
    if (!dictionaryId || openAs(drawing, *dictionaryId, dictionary) != ErrorStatus::eOk)
        return {};
    return dictionary->keys();
}

} // namespace terrain::detail
