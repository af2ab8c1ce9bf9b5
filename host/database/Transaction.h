#pragma once
// Transactions: what was done since a transaction started can be kept (end) or undone (abort). While one runs,
// the database keeps the state of every object before its first opening for write and notes every object added;
// abort puts those objects back and drops the added ones, so a failed step leaves nothing half made. Objects got
// through a transaction stay open until it ends. Transactions nest: ending an inner one hands what it holds to the
// one around it.

#include "host/database/DbObject.h"
#include "host/database/ObjectPtr.h"
#include "host/database/SavedState.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class Database;

class Transaction {
public:
    Transaction(Database& database, Transaction* outer);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Opens the object for the rest of the transaction; asking again gives the same object (opened for write when
    // write is asked). The statuses of Database::openObject; eWrongObjectType when it is not a T.
    template <class T>
    ErrorStatus getObject(T*& object, ObjectId id, OpenMode mode, bool openErased = false)
    {
        object = nullptr;
        DbObject* opened = nullptr;
        if (const ErrorStatus status = open(opened, id, mode, openErased); status != ErrorStatus::eOk)
            return status;
        object = dynamic_cast<T*>(opened);
        return object != nullptr ? ErrorStatus::eOk : ErrorStatus::eWrongObjectType;
    }
    // Confirms that an object made while the transaction runs is its to drop on abort (every object added then is
    // noted anyway): eOk for such an object, eInvalidInput for one it did not see added.
    ErrorStatus addNewlyCreatedObject(ObjectId id) const;

private:
    friend class TransactionManager;
    ErrorStatus open(DbObject*& object, ObjectId id, OpenMode mode, bool openErased);
    void closeAll() { opened_.clear(); }

    // The handle this transaction or one around it holds on the object, or null.
    ObjectPtr<DbObject>* held(ObjectId id);

    Database& database_;
    Transaction* outer_;
    std::unordered_map<ObjectId, ObjectPtr<DbObject>> opened_;
    std::unordered_map<ObjectId, SavedObject> saved_;
    std::vector<ObjectId> added_;
    std::unordered_set<ObjectId> addedSet_;
    ObjectId currentLayer_;
};

class TransactionManager {
public:
    explicit TransactionManager(Database& database) : database_(database) {}
    ~TransactionManager();
    TransactionManager(const TransactionManager&) = delete;
    TransactionManager& operator=(const TransactionManager&) = delete;

    Transaction* startTransaction();
    // Keeps what the innermost transaction did; eNoActiveTransaction without one.
    ErrorStatus endTransaction();
    // Undoes what the innermost transaction did; eNoActiveTransaction without one.
    ErrorStatus abortTransaction();
    Transaction* topTransaction() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    int numActiveTransactions() const { return static_cast<int>(stack_.size()); }

    // Called by the database before an object is first changed, and when one is added.
    void noteWrite(const DbObject& object);
    void noteAdded(ObjectId id);

private:
    Database& database_;
    std::vector<std::unique_ptr<Transaction>> stack_;
};

} // namespace host
