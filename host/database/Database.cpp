/*
 * Implements the drawing database. objects_ owns the objects keyed by id value, and idsByHandle_
 * is a second index by handle. The constructor creates the standard tables and records. Opening
 * runs find and then acquire, which allows one writer or many readers and counts every open. The
 * friend functions closeOpenObject and changeOpenMode undo or switch those counts. Any change goes
 * through beforeWrite first, so transactions and observers see the object before it changes.
 * Aborted transactions come back through putBack and drop; a drop of an object still open waits in
 * pendingDrops_ until its last close.
 */
#include "host/database/Database.h"

#include "host/database/BlockTable.h"
#include "host/database/Dictionary.h"
#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/RegAppTable.h"
#include "host/database/TextStyleTable.h"
#include "host/database/UcsTable.h"
#include "host/database/ViewTable.h"

#include <algorithm>

namespace host {
namespace {

// Standard names every drawing has.
constexpr const char* kLayerZero = "0";
constexpr const char* kByLayer = "ByLayer";
constexpr const char* kByBlock = "ByBlock";
constexpr const char* kContinuous = "Continuous";
constexpr const char* kContinuousDescription = "Solid line";
constexpr const char* kStandardStyle = "Standard";
constexpr const char* kHostApplicationName = "ACAD";
constexpr const char* kGroupDictionaryKey = "ACAD_GROUP";

// The owner is the null id. The status of addObject is ignored, so a failed add returns the null
// id.
template <class Table>
ObjectId addTable(Database& database)
{
    auto table = std::make_unique<Table>();
    ObjectId id;
    database.addObject(table, ObjectId(), id);
    return id;
}

// If the table cannot be opened for write, the record is destroyed with its unique_ptr and the
// null id comes back.
template <class Record>
ObjectId addRecord(Database& database, ObjectId tableId, const std::string& name)
{
    auto record = std::make_unique<Record>();
    record->setName(name);
    ObjectPtr<SymbolTable> table;
    ObjectId id;
    if (database.openObject(table, tableId, OpenMode::Write) == ErrorStatus::eOk)
        table->add(record, id);
    return id;
}

} // namespace

Database::Database()
{
    // The first database made in the process gets serial 1, the next gets 2, and so on.
    static std::uint64_t databasesMade = 0;
    serial_ = ++databasesMade;
    createStandardObjects();
}

Database::~Database() = default;

void Database::createStandardObjects()
{
    // The tables come first because addRecord opens each table by its id.
    blockTable_ = addTable<BlockTable>(*this);
    layerTable_ = addTable<LayerTable>(*this);
    linetypeTable_ = addTable<LinetypeTable>(*this);
    textStyleTable_ = addTable<TextStyleTable>(*this);
    ucsTable_ = addTable<UcsTable>(*this);
    viewTable_ = addTable<ViewTable>(*this);
    regAppTable_ = addTable<RegAppTable>(*this);

    byBlock_ = addRecord<LinetypeTableRecord>(*this, linetypeTable_, kByBlock);
    byLayer_ = addRecord<LinetypeTableRecord>(*this, linetypeTable_, kByLayer);
    continuous_ = addRecord<LinetypeTableRecord>(*this, linetypeTable_, kContinuous);
    // The description is set without opening the record, so no transaction notes it; there are no
    // observers yet at construction.
    if (auto* continuous = static_cast<LinetypeTableRecord*>(peekForUpdate(continuous_)))
        continuous->setDescription(kContinuousDescription);
    layerZero_ = addRecord<LayerTableRecord>(*this, layerTable_, kLayerZero);
    currentLayer_ = layerZero_;
    modelSpace_ = addRecord<BlockTableRecord>(*this, blockTable_, kModelSpaceName);
    paperSpace_ = addRecord<BlockTableRecord>(*this, blockTable_, kPaperSpaceName);
    standardStyle_ = addRecord<TextStyleTableRecord>(*this, textStyleTable_, kStandardStyle);
    hostApplication_ = addRecord<RegAppTableRecord>(*this, regAppTable_, kHostApplicationName);
    namedObjects_ = addTable<Dictionary>(*this);
    ObjectPtr<Dictionary> namedObjects;
    if (openObject(namedObjects, namedObjects_, OpenMode::Write) == ErrorStatus::eOk) {
        auto groups = std::make_unique<Dictionary>();
        ObjectId id;
        namedObjects->setAt(kGroupDictionaryKey, groups, id);
    }
}

const DbObject* Database::peek(ObjectId id) const
{
    const auto found = objects_.find(id.value);
    return found == objects_.end() ? nullptr : found->second.get();
}

DbObject* Database::peekForUpdate(ObjectId id)
{
    const auto found = objects_.find(id.value);
    return found == objects_.end() ? nullptr : found->second.get();
}

// The checks run in order: null id, then unknown id, then erased. An erased object is always
// refused for write and is given for read only with openErased.
ErrorStatus Database::find(ObjectId id, OpenMode mode, bool openErased, DbObject*& object) const
{
    if (id.isNull())
        return ErrorStatus::eNullObjectId;
    const auto found = objects_.find(id.value);
    if (found == objects_.end())
        return ErrorStatus::eInvalidObjectId;
    if (found->second->isErased() && (mode == OpenMode::Write || !openErased))
        return ErrorStatus::eWasErased;
    object = found->second.get();
    return ErrorStatus::eOk;
}

ErrorStatus Database::acquire(DbObject& object, OpenMode mode)
{
    // An object held for write refuses every further open, a read included.
    if (object.writer_)
        return ErrorStatus::eWasOpenForWrite;
    if (mode == OpenMode::Write) {
        if (object.readers_ > 0)
            return ErrorStatus::eWasOpenForRead;
        // beforeWrite runs before writer_ is set, so a transaction saves the state from before the
        // change.
        beforeWrite(object);
        object.writer_ = true;
        object.onOpenedForWrite();
    } else {
        ++object.readers_;
    }
    ++openCount_;
    return ErrorStatus::eOk;
}

void closeOpenObject(Database& database, DbObject& object, OpenMode mode)
{
    // A close whose mode matches no hold returns early, so a second close of the same reference
    // cannot push openCount_ below its true value.
    if (mode == OpenMode::Write && object.writer_)
        object.writer_ = false;
    else if (mode == OpenMode::Read && object.readers_ > 0)
        --object.readers_;
    else
        return;
    --database.openCount_;
    // If this was the last close of an object dropped while open, the object is removed now.
    if (!object.writer_ && object.readers_ == 0 && database.pendingDrops_.count(object.id_) != 0)
        database.settleDrop(object);
}

ErrorStatus changeOpenMode(Database& database, DbObject& object, OpenMode from, OpenMode to)
{
    if (from == OpenMode::Read && to == OpenMode::Write) {
        // Upgrading works only for the sole reader: with readers_ at 2 it returns eWasOpenForRead.
        if (object.readers_ != 1 || object.writer_)
            return ErrorStatus::eWasOpenForRead;
        if (object.erased_)
            return ErrorStatus::eWasErased;
        database.beforeWrite(object);
        object.readers_ = 0;
        object.writer_ = true;
        object.onOpenedForWrite();
    } else if (from == OpenMode::Write && to == OpenMode::Read) {
        object.writer_ = false;
        object.readers_ = 1;
    }
    return ErrorStatus::eOk;
}

ErrorStatus Database::adopt(DbObject* object, ObjectId owner, ObjectId& id)
{
    if (object == nullptr)
        return ErrorStatus::eNullEntityPointer;
    if (object->database_ != nullptr)
        return ErrorStatus::eAlreadyInDb;
    // Ids come from a counter that starts at 1 and only grows. Handles grow the same way unless
    // reserveHandlesUpTo has raised the counter.
    object->database_ = this;
    object->id_ = ObjectId(nextId_++);
    object->handle_ = nextHandle_++;
    object->ownerId_ = owner;
    id = object->id_;
    // From here objects_ owns the object; addObject releases its unique_ptr only after eOk.
    objects_.emplace(id.value, std::unique_ptr<DbObject>(object));
    idsByHandle_.emplace(object->handle_, id);
    // The running transaction notes the new id, so an abort can drop the object.
    transactions_.noteAdded(id);
    // The object is already registered when this runs, so a block record can add its pending
    // members with its own id as their owner.
    object->onAddedToDatabase(*this);
    // Extended data copied from another drawing keeps its applications.
    for (const std::string& application : object->extendedData().applications())
        registerApplication(application);
    for (const auto& observer : observers_)
        observer->objectAdded(*object);
    return ErrorStatus::eOk;
}

ErrorStatus Database::erase(ObjectId id, bool erasing)
{
    // The erasing path opens the object for write, so erasing an object that is already erased
    // returns eWasErased from find.
    if (erasing) {
        ObjectPtr<DbObject> object;
        const ErrorStatus status = openObject(object, id, OpenMode::Write);
        return status == ErrorStatus::eOk ? object->erase(true) : status;
    }
    // Unerasing: an erased object cannot be opened for write, so it is brought back here, when nobody has it open.
    DbObject* object = nullptr;
    if (const ErrorStatus status = find(id, OpenMode::Read, true, object); status != ErrorStatus::eOk)
        return status;
    // Unerasing a live object returns eOk and changes nothing.
    if (!object->erased_)
        return ErrorStatus::eOk;
    if (object->writer_ || object->readers_ > 0)
        return object->writer_ ? ErrorStatus::eWasOpenForWrite : ErrorStatus::eWasOpenForRead;
    beforeWrite(*object);
    object->erased_ = false;
    object->onErasedChanged(false);
    if (!object->extensionDictionary_.isNull())
        erase(object->extensionDictionary_, false);
    notifyErasedChanged(*object, false);
    return ErrorStatus::eOk;
}

ObjectId Database::idOfHandle(std::uint64_t handle) const
{
    const auto found = idsByHandle_.find(handle);
    return found == idsByHandle_.end() ? ObjectId() : found->second;
}

ErrorStatus Database::setHandle(ObjectId id, std::uint64_t handle)
{
    DbObject* object = peekForUpdate(id);
    if (object == nullptr)
        return id.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eInvalidObjectId;
    // Handle 0 is refused, and giving an object its own handle again is eOk with no change.
    if (handle == 0)
        return ErrorStatus::eInvalidInput;
    if (handle == object->handle_)
        return ErrorStatus::eOk;
    if (idsByHandle_.count(handle) != 0)
        return ErrorStatus::eDuplicateRecordName;
    // The old handle's entry goes before the new one is added. Raising the counter keeps later
    // handles unique: after setHandle(id, 500), the next handle given is at least 501.
    idsByHandle_.erase(object->handle_);
    idsByHandle_.emplace(handle, id);
    object->handle_ = handle;
    reserveHandlesUpTo(handle);
    return ErrorStatus::eOk;
}

void Database::reserveHandlesUpTo(std::uint64_t handle)
{
    // With nextHandle_ at 10, handle 10 raises it to 11, while handle 5 leaves it unchanged.
    if (handle >= nextHandle_)
        nextHandle_ = handle + 1;
}

std::uint64_t Database::largestHandle() const
{
    // Scans every handle, because the map has no order.
    std::uint64_t largest = 0;
    for (const auto& entry : idsByHandle_)
        largest = std::max(largest, entry.first);
    return largest;
}

ErrorStatus Database::setCurrentLayerId(ObjectId layerId)
{
    // isKindOf is false for a null, missing, erased or non-layer id; only the null id gets its own
    // status.
    if (!isKindOf<LayerTableRecord>(layerId))
        return layerId.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eWrongObjectType;
    // The static_cast relies on the kind that isKindOf just confirmed.
    if (static_cast<const LayerTableRecord*>(peek(layerId))->isFrozen())
        return ErrorStatus::eInvalidLayer;
    currentLayer_ = layerId;
    return ErrorStatus::eOk;
}

ObjectId Database::groupDictionaryId() const
{
    const auto* named = dynamic_cast<const Dictionary*>(peek(namedObjects_));
    ObjectId id;
    // Null when the named-object dictionary is gone, lacks the key, or the key names an erased
    // object or one of another kind.
    if (named == nullptr || named->getAt(kGroupDictionaryKey, id) != ErrorStatus::eOk || !isKindOf<Dictionary>(id))
        return ObjectId();
    return id;
}

std::vector<ObjectId> Database::objectIds() const
{
    std::vector<ObjectId> ids;
    ids.reserve(objects_.size());
    for (const auto& entry : objects_)
        ids.emplace_back(entry.first);
    // unordered_map has no order, so the ids are sorted before returning.
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Database::isReferenced(ObjectId id) const
{
    // A linear scan over every object that skips erased ones.
    return std::any_of(objects_.begin(), objects_.end(),
                       [id](const auto& entry) { return !entry.second->isErased() && entry.second->refersTo(id); });
}

bool Database::isStandardRecord(ObjectId id) const
{
    // currentLayer_ is in the list, so whichever layer is current counts as standard while it
    // stays current.
    const ObjectId standard[] = {layerZero_,  currentLayer_, byLayer_,       byBlock_,        continuous_,
                                 modelSpace_, paperSpace_,   standardStyle_, hostApplication_};
    return std::find(std::begin(standard), std::end(standard), id) != std::end(standard);
}

void Database::addObserver(std::unique_ptr<DatabaseObserver> observer)
{
    if (observer != nullptr)
        observers_.push_back(std::move(observer));
}

bool Database::isApplicationRegistered(const std::string& name) const
{
    const auto* table = dynamic_cast<const RegAppTable*>(peek(regAppTable_));
    return table != nullptr && table->has(name);
}

ErrorStatus Database::registerApplication(const std::string& name)
{
    // A name already registered returns eOk without opening the table.
    if (isApplicationRegistered(name))
        return ErrorStatus::eOk;
    ObjectPtr<RegAppTable> table;
    if (const ErrorStatus status = openObject(table, regAppTable_, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    auto record = std::make_unique<RegAppTableRecord>();
    // If setName fails, its status is returned and the record is discarded.
    if (const ErrorStatus status = record->setName(name); status != ErrorStatus::eOk)
        return status;
    ObjectId id;
    return table->add(record, id);
}

void Database::beforeWrite(DbObject& object)
{
    // The transaction is told first, then each observer in the order it was added.
    transactions_.noteWrite(object);
    for (const auto& observer : observers_)
        observer->objectOpenedForWrite(object);
}

void Database::notifyErasedChanged(const DbObject& object, bool erased)
{
    for (const auto& observer : observers_)
        observer->objectErasedChanged(object, erased);
}

void Database::putBack(ObjectId id, const SavedObject& saved)
{
    DbObject* live = peekForUpdate(id);
    if (live == nullptr)
        return;
    // The handle and open counts are taken from the live object, so references held open across an
    // abort keep their counts; the saved state restores the rest.
    const std::uint64_t handle = live->handle_;
    const int readers = live->readers_;
    const bool writer = live->writer_;
    saved.state->putBackInto(*live);
    live->database_ = this;
    live->id_ = id;
    live->ownerId_ = saved.owner;
    live->handle_ = handle;
    live->readers_ = readers;
    live->writer_ = writer;
    live->erased_ = saved.erased;
    live->extensionDictionary_ = saved.extensionDictionary;
    live->kept_ = saved.kept;
    for (const auto& observer : observers_)
        observer->objectRestored(*live);
}

void Database::drop(ObjectId id)
{
    DbObject* live = peekForUpdate(id);
    if (live == nullptr)
        return;
    // An object still open is only marked erased and made ownerless; closeOpenObject calls
    // settleDrop at its last close.
    if (live->writer_ || live->readers_ > 0) {
        live->erased_ = true;
        live->ownerId_ = ObjectId();
        pendingDrops_.insert(id);
        return;
    }
    settleDrop(*live);
}

void Database::settleDrop(DbObject& object)
{
    const ObjectId id = object.id_;
    // Erasing from objects_ destroys the object, so observers are told only its id.
    pendingDrops_.erase(id);
    idsByHandle_.erase(object.handle_);
    objects_.erase(id.value);
    for (const auto& observer : observers_)
        observer->objectRemoved(id);
}

} // namespace host
