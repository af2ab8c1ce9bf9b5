/*
 * Implements the DbObject members that reach into the owning database: handle text, erasing,
 * storing extended data and making the extension dictionary. Each changing method first calls
 * checkWrite, so an object in a database must be open for write, while one made in memory may be
 * changed freely. The database is consulted only when database_ is set.
 */
#include "host/database/DbObject.h"

#include "host/database/Database.h"
#include "host/database/Dictionary.h"
#include "host/database/RegAppTable.h"

#include <cstdio>

namespace host {

std::string DbObject::handleText() const
{
    // Outside a database the handle stays unformatted, so the text is empty rather than "0".
    if (database_ == nullptr)
        return {};
    // Sixteen hexadecimal digits of a 64-bit value plus the terminator fit easily.
    char text[24];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle_));
    return text;
}

ErrorStatus DbObject::erase(bool erasing)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Repeating an erase reports eWasErased; repeating an unerase is a quiet eOk. Neither changes
    // anything.
    if (erased_ == erasing)
        return erasing ? ErrorStatus::eWasErased : ErrorStatus::eOk;
    // Asked before the flag moves, so that a refusal leaves the object and its sub-objects as they
    // were.
    if (const ErrorStatus status = canChangeErased(erasing); status != ErrorStatus::eOk)
        return status;
    erased_ = erasing;
    // The flag is set first, so the hook, the dictionary and the observers all see the new state.
    onErasedChanged(erasing);
    if (database_ != nullptr) {
        if (!extensionDictionary_.isNull())
            database_->erase(extensionDictionary_, erasing);
        database_->notifyErasedChanged(*this, erasing);
    }
    return ErrorStatus::eOk;
}

ErrorStatus DbObject::setXData(const DataList& chain)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    const Database* database = database_;
    // Outside a database every application name is accepted.
    return xdata_.set(chain, [database](const std::string& application) {
        return database == nullptr || database->isApplicationRegistered(application);
    });
}

ErrorStatus DbObject::createExtensionDictionary()
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (database_ == nullptr)
        return ErrorStatus::eNotApplicable; // only an object with an id can own one
    // An existing dictionary makes this a no-op; a null id, or one naming no dictionary, gets a
    // new one.
    if (database_->isKindOf<Dictionary>(extensionDictionary_))
        return ErrorStatus::eOk;
    auto dictionary = std::make_unique<Dictionary>();
    ObjectId id;
    // The dictionary is added with this object as owner; its id is stored only on success.
    const ErrorStatus status = database_->addObject(dictionary, id_, id);
    if (status == ErrorStatus::eOk)
        extensionDictionary_ = id;
    return status;
}

} // namespace host
