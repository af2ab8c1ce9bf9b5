#pragma once
// Dictionaries: objects under text keys, which compare without regard to ASCII case and come in the order of
// their upper-case form. A dictionary owns its entries: erasing it erases them. An erased entry is not found
// until it is unerased.

#include "host/database/SavedState.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// The form of a key that compares and orders entries: its ASCII letters in upper case.
std::string dictionaryOrderKey(std::string key);

class Dictionary : public DbObject {
public:
    const char* typeName() const override { return "DICTIONARY"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    // eOk and the id under key; eKeyNotFound when there is none (or it is erased).
    ErrorStatus getAt(const std::string& key, ObjectId& id) const;
    bool has(const std::string& key) const;
    // Takes the object under key (the dictionary open for write, in a database): on success `object` is emptied
    // and `id` set. An object already under key is erased and replaced. eInvalidInput for an empty key.
    template <class T>
    ErrorStatus setAt(const std::string& key, std::unique_ptr<T>& object, ObjectId& id)
    {
        std::unique_ptr<DbObject> base(object.release());
        const ErrorStatus status = setEntry(key, base, id);
        object.reset(static_cast<T*>(base.release()));
        return status;
    }
    // Takes the key out (open for write); the object stays as it is, for the caller to erase. eKeyNotFound.
    ErrorStatus remove(const std::string& key, ObjectId& id);
    // Live entries: key as given, id; in dictionary order.
    std::vector<std::pair<std::string, ObjectId>> entries() const;
    std::vector<std::string> keys() const;
    int numEntries() const { return static_cast<int>(entries().size()); }

protected:
    ErrorStatus canChangeErased(bool erasing) override;
    void onErasedChanged(bool erased) override;

private:
    struct Entry {
        std::string key;
        ObjectId id;
    };
    ErrorStatus setEntry(const std::string& key, std::unique_ptr<DbObject>& object, ObjectId& id);
    bool isLive(ObjectId id) const;
    std::map<std::string, Entry> entries_; // by upper-case key
};

} // namespace host
