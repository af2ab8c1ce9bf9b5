#pragma once
// A drawing database: it owns its objects by id and enforces the open rules (many readers or one writer;
// erased objects, the null id and the wrong kind give statuses) and counts what is open.

#include "host/database/DatabaseObserver.h"
#include "host/database/DbObject.h"
#include "host/database/ObjectPtr.h"
#include "host/database/Transaction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class Database {
public:
    // A new drawing with its tables and standard records: model and paper space, layer "0", the linetypes
    // ByBlock, ByLayer and Continuous, the text style "Standard", the registered application "ACAD", and the
    // named-object dictionary with an empty group dictionary "ACAD_GROUP".
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the object for read or write as kind T. openErased lets an erased object be opened for read.
    template <class T>
    ErrorStatus openObject(ObjectPtr<T>& out, ObjectId id, OpenMode mode, bool openErased = false)
    {
        out.close();
        DbObject* object = nullptr;
        ErrorStatus status = find(id, mode, openErased, object);
        if (status != ErrorStatus::eOk)
            return status;
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr)
            return ErrorStatus::eWrongObjectType;
        status = acquire(*object, mode);
        if (status == ErrorStatus::eOk)
            out.attach(*this, *typed, mode);
        return status;
    }

    // True when the id names a live object of kind T (no opening involved).
    template <class T>
    bool isKindOf(ObjectId id) const
    {
        const DbObject* object = peek(id);
        return object != nullptr && !object->isErased() && dynamic_cast<const T*>(object) != nullptr;
    }
    // Which of the kinds a live object is: the place of the first that matches, counted from 0; -1 for none (or an
    // erased or missing object). One lookup for a caller that tells several kinds apart.
    template <class... Kinds>
    int whichKindOf(ObjectId id) const
    {
        const DbObject* object = peek(id);
        if (object == nullptr || object->isErased())
            return -1;
        int place = 0, found = -1;
        const auto check = [&](bool is) {
            if (found < 0 && is)
                found = place;
            ++place;
        };
        (check(dynamic_cast<const Kinds*>(object) != nullptr), ...);
        return found;
    }

    // Takes the object into the database, owned by `owner`; on success `object` is emptied and `id` set.
    template <class T>
    ErrorStatus addObject(std::unique_ptr<T>& object, ObjectId owner, ObjectId& id)
    {
        const ErrorStatus status = adopt(object.get(), owner, id);
        if (status == ErrorStatus::eOk)
            object.release();
        return status;
    }

    // Opens for write, erases (or unerases) and closes.
    ErrorStatus erase(ObjectId id, bool erasing = true);

    // Every object's id, erased ones too, in the order they were made.
    std::vector<ObjectId> objectIds() const;
    // True when a live object refers to the record (DbObject::refersTo).
    bool isReferenced(ObjectId id) const;
    // The records a drawing cannot do without: layer "0" and the current layer, the linetypes ByBlock, ByLayer
    // and Continuous, model and paper space, the text style "Standard", the application "ACAD".
    bool isStandardRecord(ObjectId id) const;

    TransactionManager& transactionManager() { return transactions_; }

    // Observers live as long as the database; observer<T>() finds the one of kind T, or null.
    void addObserver(std::unique_ptr<DatabaseObserver> observer);
    template <class T>
    T* observer() const
    {
        for (const auto& candidate : observers_)
            if (auto* typed = dynamic_cast<T*>(candidate.get()))
                return typed;
        return nullptr;
    }

    // Extended data may name only registered applications.
    bool isApplicationRegistered(const std::string& name) const;
    // Adds the application's record when absent (the table opened for write); eOk when it is there.
    ErrorStatus registerApplication(const std::string& name);

    // How many open references are held now: 0 whenever every service closed what it opened.
    int openObjectCount() const { return openCount_; }
    bool contains(ObjectId id) const { return peek(id) != nullptr; }
    // A number no other database of this process has: tells names of different drawings apart.
    std::uint64_t serial() const { return serial_; }

    // The object without opening it, for the database's own bookkeeping (owners reading their records).
    const DbObject* peek(ObjectId id) const;
    DbObject* peekForUpdate(ObjectId id);

    // Handles: each object has one no other object of the database has. Drawing files keep theirs.
    // The object with that handle (erased or not); the null id when none has it.
    ObjectId idOfHandle(std::uint64_t handle) const;
    // Gives the object another handle; eDuplicateRecordName when another object has it, eInvalidInput for 0.
    ErrorStatus setHandle(ObjectId id, std::uint64_t handle);
    // Handles given from now on are above `handle`.
    void reserveHandlesUpTo(std::uint64_t handle);
    // The largest handle an object has (0 for none).
    std::uint64_t largestHandle() const;

    ObjectId blockTableId() const { return blockTable_; }
    ObjectId layerTableId() const { return layerTable_; }
    ObjectId linetypeTableId() const { return linetypeTable_; }
    ObjectId textStyleTableId() const { return textStyleTable_; }
    ObjectId ucsTableId() const { return ucsTable_; }
    ObjectId viewTableId() const { return viewTable_; }
    ObjectId regAppTableId() const { return regAppTable_; }
    ObjectId namedObjectsDictionaryId() const { return namedObjects_; }
    // The named-object dictionary's groups' dictionary (ACAD_GROUP); null when it was erased.
    ObjectId groupDictionaryId() const;
    ObjectId modelSpaceId() const { return modelSpace_; }
    ObjectId paperSpaceId() const { return paperSpace_; }
    ObjectId layerZeroId() const { return layerZero_; }
    ObjectId byLayerLinetypeId() const { return byLayer_; }
    ObjectId byBlockLinetypeId() const { return byBlock_; }
    ObjectId continuousLinetypeId() const { return continuous_; }
    ObjectId standardTextStyleId() const { return standardStyle_; }

    // The current layer (what new entities get when they name none).
    ObjectId currentLayerId() const { return currentLayer_; }
    // Only a live layer of this database can be made current, and not a frozen one (eInvalidLayer).
    ErrorStatus setCurrentLayerId(ObjectId layerId);

private:
    friend class DbObject;
    friend class TransactionManager;
    friend void closeOpenObject(Database&, DbObject&, OpenMode);
    friend ErrorStatus changeOpenMode(Database&, DbObject&, OpenMode, OpenMode);

    // An object is about to change: a running transaction keeps its state, observers hear of it.
    void beforeWrite(DbObject& object);
    void notifyErasedChanged(const DbObject& object, bool erased);
    // An aborted transaction: the object in place as it was; an object it added dropped (when still open, once
    // it is closed; erased and ownerless until then).
    void putBack(ObjectId id, const SavedObject& saved);
    void drop(ObjectId id);
    void settleDrop(DbObject& object);

    ErrorStatus find(ObjectId id, OpenMode mode, bool openErased, DbObject*& object) const;
    ErrorStatus acquire(DbObject& object, OpenMode mode);
    ErrorStatus adopt(DbObject* object, ObjectId owner, ObjectId& id);
    void createStandardObjects();

    std::unordered_map<std::uint64_t, std::unique_ptr<DbObject>> objects_;
    std::unordered_map<std::uint64_t, ObjectId> idsByHandle_;
    std::vector<std::unique_ptr<DatabaseObserver>> observers_;
    TransactionManager transactions_{*this}; // after the objects: its handles close before they go
    std::unordered_set<ObjectId> pendingDrops_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextHandle_ = 1;
    int openCount_ = 0;
    std::uint64_t serial_;

    ObjectId blockTable_, layerTable_, linetypeTable_, textStyleTable_, ucsTable_, viewTable_, regAppTable_;
    ObjectId namedObjects_;
    ObjectId modelSpace_, paperSpace_, layerZero_, byLayer_, byBlock_, continuous_, standardStyle_, hostApplication_;
    ObjectId currentLayer_;
};

} // namespace host
