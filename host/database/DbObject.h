#pragma once
// The base of every object of a drawing database: id, handle, owner, erased flag and open state.
// An object made in memory belongs to its maker and may be changed freely; once a database holds it,
// it is changed only while open for write. Any object may carry extended data and an extension dictionary.

#include "host/core/ObjectId.h"
#include "host/core/Status.h"
#include "host/database/ExtendedData.h"
#include "host/database/KeptData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace host {

class Database;
class SavedState;

enum class OpenMode { Read, Write };

class DbObject {
public:
    virtual ~DbObject() = default;
    DbObject& operator=(const DbObject&) = delete;

    // The host's type name of the object, as drawing files name it ("LINE", "LAYER", ...).
    virtual const char* typeName() const = 0;

    ObjectId id() const { return id_; }
    ObjectId ownerId() const { return ownerId_; }
    Database* database() const { return database_; }
    std::uint64_t handle() const { return handle_; }
    // The handle as upper-case hexadecimal text, empty while the object is not in a database.
    std::string handleText() const;

    bool isErased() const { return erased_; }
    bool isWriteEnabled() const { return database_ == nullptr || writer_; }
    bool isOpenForRead() const { return readers_ > 0; }
    bool isOpenForWrite() const { return writer_; }

    // Erases (or with false, unerases) the object and its extension dictionary; it must be open for write.
    ErrorStatus erase(bool erasing = true);

    // The group of that application, (1001, name) first; empty when there is none; every group for an empty name.
    DataList xData(const std::string& application = std::string()) const { return xdata_.get(application); }
    // Stores one or more application groups (ExtendedData::set); in a database every application must be
    // registered with it.
    ErrorStatus setXData(const DataList& chain);
    const ExtendedData& extendedData() const { return xdata_; }

    // The object's own dictionary, null until it is made.
    ObjectId extensionDictionary() const { return extensionDictionary_; }
    // Makes the extension dictionary (the object open for write, in a database); eOk also when there is one.
    ErrorStatus createExtensionDictionary();

    // What the drawing file the object came from said that the host does not interpret; null for most objects.
    const std::shared_ptr<const KeptData>& keptData() const { return kept_; }
    ErrorStatus setKeptData(std::shared_ptr<const KeptData> kept) { return assign(kept_, std::move(kept)); }

    // The object's state (its members, the ids of what it owns, its extended data), kept for putting it back in
    // place as it was: an aborted transaction does. Each kind answers saveStateOf(*this) (SavedState.h).
    virtual std::unique_ptr<SavedState> saveState() const = 0;
    // True when the object refers to that record (an entity to its layer), which then cannot be erased.
    virtual bool refersTo(ObjectId) const { return false; }

protected:
    DbObject() = default;
    // A copy is a new object: no id, no database, not erased, not open, no extension dictionary (its records belong
    // to the original); the extended data is copied. It keeps what the file said of the original but not the file's
    // references to other objects (the copy is not where those point from).
    DbObject(const DbObject& other)
        : xdata_(other.xdata_), kept_(other.kept_ ? other.kept_->withoutReferences() : nullptr)
    {}

    // eOk when the object may be changed now.
    ErrorStatus checkWrite() const { return isWriteEnabled() ? ErrorStatus::eOk : ErrorStatus::eNotOpenForWrite; }
    // The setters' one line: change a field only when writing is allowed.
    template <class T, class V>
    ErrorStatus assign(T& field, const V& value)
    {
        const ErrorStatus status = checkWrite();
        if (status == ErrorStatus::eOk)
            field = value;
        return status;
    }

    // Called once the database holds the object and gave it an id; owners add their sub-objects here.
    virtual void onAddedToDatabase(Database&) {}
    // Asked before the object is erased or unerased; an owner whose sub-objects cannot follow refuses, so
    // that nothing changes.
    virtual ErrorStatus canChangeErased(bool) { return ErrorStatus::eOk; }
    // Called after the erased flag changed; owners pass the change on to their sub-objects.
    virtual void onErasedChanged(bool) {}
    // Called when the object is opened for write (also by upgrading a read): what it derived from its
    // state (cached geometry) may be stale from now on.
    virtual void onOpenedForWrite() {}

private:
    friend class Database;
    friend void closeOpenObject(Database&, DbObject&, OpenMode);
    friend ErrorStatus changeOpenMode(Database&, DbObject&, OpenMode, OpenMode);

    Database* database_ = nullptr;
    ObjectId id_;
    ObjectId ownerId_;
    std::uint64_t handle_ = 0;
    ExtendedData xdata_;
    ObjectId extensionDictionary_;
    bool erased_ = false;
    int readers_ = 0;
    bool writer_ = false;
    std::shared_ptr<const KeptData> kept_;
};

} // namespace host
