/*
 * Implements case-insensitive dictionaries. entries_ maps each upper-cased key to the key as given
 * and the id, and every lookup goes through dictionaryOrderKey. Entries whose object is erased or
 * not found stay in the map but are hidden by isLive, so getAt, has, entries, keys and numEntries
 * see only live ones. Erasing first checks in canChangeErased that every live entry can be opened
 * for write; onErasedChanged then passes the flag to them.
 */
#include "host/database/Dictionary.h"

#include "host/database/Database.h"

#include <algorithm>
#include <cctype>

namespace host {

std::string dictionaryOrderKey(std::string key)
{
    // Only the letters change, never the length: "Abc" and "ABC" both become "ABC" and so share
    // one entry.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return key;
}

bool Dictionary::isLive(ObjectId id) const
{
    // Without a database, or for an id the database does not resolve, the entry counts as absent.
    const DbObject* object = database() != nullptr ? database()->peek(id) : nullptr;
    return object != nullptr && !object->isErased();
}

ErrorStatus Dictionary::getAt(const std::string& key, ObjectId& id) const
{
    const auto found = entries_.find(dictionaryOrderKey(key));
    // An erased entry stays in the map but reads as eKeyNotFound.
    if (found == entries_.end() || !isLive(found->second.id))
        return ErrorStatus::eKeyNotFound;
    id = found->second.id;
    return ErrorStatus::eOk;
}

bool Dictionary::has(const std::string& key) const
{
    ObjectId id;
    return getAt(key, id) == ErrorStatus::eOk;
}

ErrorStatus Dictionary::setEntry(const std::string& key, std::unique_ptr<DbObject>& object, ObjectId& id)
{
    if (object == nullptr)
        return ErrorStatus::eNullEntityPointer;
    if (key.empty())
        return ErrorStatus::eInvalidInput;
    if (database() == nullptr)
        return ErrorStatus::eNotApplicable;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    ObjectId previous;
    // A live previous entry is erased first, and if that fails nothing is added. An erased one is
    // simply overwritten in the map.
    if (getAt(key, previous) == ErrorStatus::eOk) {
        if (const ErrorStatus status = database()->erase(previous); status != ErrorStatus::eOk)
            return status;
    }
    if (const ErrorStatus status = database()->addObject(object, this->id(), id); status != ErrorStatus::eOk)
        return status;
    // Overwriting also replaces the stored spelling: setting "abc" over "ABC" keeps the map slot
    // "ABC" but reports the key as "abc".
    entries_[dictionaryOrderKey(key)] = Entry{key, id};
    return ErrorStatus::eOk;
}

ErrorStatus Dictionary::remove(const std::string& key, ObjectId& id)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Only a live key can be removed; an erased entry stays in the map.
    if (const ErrorStatus status = getAt(key, id); status != ErrorStatus::eOk)
        return status;
    entries_.erase(dictionaryOrderKey(key));
    return ErrorStatus::eOk;
}

std::vector<std::pair<std::string, ObjectId>> Dictionary::entries() const
{
    std::vector<std::pair<std::string, ObjectId>> live;
    // The map is ordered by upper-case key, so entries come in that order with their own spelling.
    for (const auto& [upper, entry] : entries_)
        if (isLive(entry.id))
            live.emplace_back(entry.key, entry.id);
    return live;
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> names;
    for (const auto& entry : entries())
        names.push_back(entry.first);
    return names;
}

ErrorStatus Dictionary::canChangeErased(bool erasing)
{
    // Unerasing is never refused here.
    if (!erasing || database() == nullptr)
        return ErrorStatus::eOk;
    // Only live entries are checked. The first one that cannot be opened for write refuses the
    // erase before anything has changed.
    for (const auto& entry : entries()) {
        ObjectPtr<DbObject> object;
        if (const ErrorStatus status = database()->openObject(object, entry.second, OpenMode::Write);
            status != ErrorStatus::eOk)
            return status;
    }
    return ErrorStatus::eOk;
}

// The status of each entry's erase is not looked at; canChangeErased already vetted the live ones.
void Dictionary::onErasedChanged(bool erased)
{
    // Unerasing brings back what went with the dictionary: its entries, erased or not.
    for (const auto& [upper, entry] : entries_)
        database()->erase(entry.id, erased);
}

} // namespace host
