/*
 * Runs a stack of nested transactions over one database. Each transaction keeps the handles it
 * opened, the saved state of each object before its first write, and the ids added while it ran;
 * held looks outward through the enclosing transactions, so an object is opened once for the whole
 * stack. Ending hands the inner transaction's handles, saved states and additions to the outer
 * one, if any, then closes what is left. Aborting closes the handles, puts back the saved states,
 * drops the added objects newest first and restores the current layer.
 */
#include "host/database/Transaction.h"

#include "host/database/Database.h"

namespace host {

Transaction::Transaction(Database& database, Transaction* outer)
    : database_(database), outer_(outer), currentLayer_(database.currentLayerId())
{}

ObjectPtr<DbObject>* Transaction::held(ObjectId id)
{
    for (Transaction* t = this; t != nullptr; t = t->outer_) {
        const auto found = t->opened_.find(id);
        if (found != t->opened_.end())
            return &found->second;
    }
    return nullptr;
}

ErrorStatus Transaction::open(DbObject*& object, ObjectId id, OpenMode mode, bool openErased)
{
    if (ObjectPtr<DbObject>* handle = held(id)) {
        // A held read handle is upgraded in place, because opening the object again for write
        // would be refused while it is open for read.
        if (mode == OpenMode::Write && handle->mode() == OpenMode::Read) {
            if (const ErrorStatus status = handle->upgradeOpen(); status != ErrorStatus::eOk)
                return status;
        }
        object = handle->get();
        return ErrorStatus::eOk;
    }
    ObjectPtr<DbObject> handle;
    if (const ErrorStatus status = database_.openObject(handle, id, mode, openErased); status != ErrorStatus::eOk)
        return status;
    object = handle.get();
    opened_.emplace(id, std::move(handle));
    return ErrorStatus::eOk;
}

ErrorStatus Transaction::addNewlyCreatedObject(ObjectId id) const
{
    for (const Transaction* t = this; t != nullptr; t = t->outer_)
        if (t->addedSet_.count(id) != 0)
            return ErrorStatus::eOk;
    return ErrorStatus::eInvalidInput;
}

TransactionManager::~TransactionManager()
{
    // Handles must close while their database still stands.
    while (!stack_.empty()) {
        stack_.back()->closeAll();
        stack_.pop_back();
    }
}

Transaction* TransactionManager::startTransaction()
{
    stack_.push_back(std::make_unique<Transaction>(database_, topTransaction()));
    return stack_.back().get();
}

ErrorStatus TransactionManager::endTransaction()
{
    if (stack_.empty())
        return ErrorStatus::eNoActiveTransaction;
    std::unique_ptr<Transaction> inner = std::move(stack_.back());
    stack_.pop_back();
    if (Transaction* outer = topTransaction()) {
        for (auto& [id, handle] : inner->opened_)
            outer->opened_.emplace(id, std::move(handle));
        for (auto& [id, saved] : inner->saved_)
            if (outer->addedSet_.count(id) == 0)
                outer->saved_.emplace(id, std::move(saved)); // an earlier state the outer one kept wins
        for (ObjectId id : inner->added_) {
            outer->added_.push_back(id);
            outer->addedSet_.insert(id);
        }
    }
    inner->closeAll();
    return ErrorStatus::eOk;
}

ErrorStatus TransactionManager::abortTransaction()
{
    if (stack_.empty())
        return ErrorStatus::eNoActiveTransaction;
    std::unique_ptr<Transaction> aborted = std::move(stack_.back());
    stack_.pop_back();
    // Handles are closed before put back and drop run, so none of the aborted transaction's
    // handles remains on an object being restored or dropped.
    aborted->closeAll();
    for (auto& [id, saved] : aborted->saved_)
        database_.putBack(id, saved);
    // Reverse order drops the later additions first: ids added as 7 then 9 are dropped as 9 then
    // 7.
    for (auto id = aborted->added_.rbegin(); id != aborted->added_.rend(); ++id)
        database_.drop(*id);
    database_.setCurrentLayerId(aborted->currentLayer_);
    return ErrorStatus::eOk;
}

void TransactionManager::noteWrite(const DbObject& object)
{
    if (stack_.empty())
        return;
    Transaction& top = *stack_.back();
    // Only the first write in the top transaction saves state; a later save would capture members
    // that are already changed, and an object added here is dropped on abort anyway.
    if (top.addedSet_.count(object.id()) != 0 || top.saved_.count(object.id()) != 0)
        return;
    top.saved_.emplace(object.id(), SavedObject{object.saveState(), object.ownerId(), object.extensionDictionary(),
                                                object.keptData(), object.isErased()});
}

void TransactionManager::noteAdded(ObjectId id)
{
    if (stack_.empty())
        return;
    stack_.back()->added_.push_back(id);
    stack_.back()->addedSet_.insert(id);
}

} // namespace host
