#pragma once
// The sub-entities an entity owns: a polyline's vertex objects, a block reference's attributes. Before the owner
// joins a database they live here; after, the database holds them, owned by the owner, which reads and changes them.

#include "host/database/Database.h"

#include <memory>
#include <vector>

namespace host {

template <class Sub>
class OwnedEntities {
public:
    OwnedEntities() = default;
    // The same ids, and copies of the sub-entities still in memory.
    OwnedEntities(const OwnedEntities& other) : ids_(other.ids_)
    {
        for (const std::unique_ptr<Sub>& sub : other.pending_)
            pending_.push_back(std::make_unique<Sub>(*sub));
    }
    OwnedEntities(OwnedEntities&&) = default;
    OwnedEntities& operator=(OwnedEntities&&) = default;
    // Copies of every sub-entity, in memory.
    OwnedEntities(const OwnedEntities& other, const Database* database)
    {
        other.forEach(database, [&](const Sub& v) { pending_.push_back(std::make_unique<Sub>(v)); });
    }

    ErrorStatus append(const DbObject& owner, std::unique_ptr<Sub>& sub, ObjectId& id)
    {
        if (sub == nullptr)
            return ErrorStatus::eNullEntityPointer;
        if (sub->database() != nullptr)
            return ErrorStatus::eAlreadyInDb;
        if (owner.database() == nullptr) {
            pending_.push_back(std::move(sub));
            id = ObjectId();
            return ErrorStatus::eOk;
        }
        const ErrorStatus status = owner.database()->addObject(sub, owner.id(), id);
        if (status == ErrorStatus::eOk)
            ids_.push_back(id);
        return status;
    }

    // Moves the in-memory sub-entities into the database that now holds their owner.
    void adopt(Database& database, ObjectId ownerId)
    {
        for (std::unique_ptr<Sub>& sub : pending_) {
            ObjectId id;
            if (database.addObject(sub, ownerId, id) == ErrorStatus::eOk)
                ids_.push_back(id);
        }
        pending_.clear();
    }

    std::vector<ObjectId> ids(const Database* database) const
    {
        std::vector<ObjectId> live;
        if (database == nullptr)
            return live; // sub-entities in memory have no ids yet
        for (ObjectId id : ids_)
            if (!database->peek(id)->isErased())
                live.push_back(id);
        return live;
    }

    std::size_t count(const Database* database) const { return pending_.size() + ids(database).size(); }

    template <class Visit>
    void forEach(const Database* database, Visit visit) const
    {
        for (const std::unique_ptr<Sub>& sub : pending_)
            visit(static_cast<const Sub&>(*sub));
        if (database != nullptr)
            for (ObjectId id : ids(database))
                visit(static_cast<const Sub&>(*database->peek(id)));
    }

    // Changes every sub-entity, each opened for write; when one cannot be opened nothing is changed.
    template <class Change>
    ErrorStatus update(Database* database, Change change)
    {
        for (std::unique_ptr<Sub>& sub : pending_)
            change(*sub);
        if (database == nullptr)
            return ErrorStatus::eOk;
        std::vector<ObjectPtr<Sub>> opened;
        for (ObjectId id : ids(database)) {
            opened.emplace_back();
            if (const ErrorStatus status = database->openObject(opened.back(), id, OpenMode::Write);
                status != ErrorStatus::eOk)
                return status;
        }
        for (ObjectPtr<Sub>& sub : opened)
            change(*sub);
        return ErrorStatus::eOk;
    }

    // eOk when every live sub-entity can be opened for write now (none is held open by someone else).
    ErrorStatus checkWritable(Database& database)
    {
        for (ObjectId id : ids(&database)) {
            ObjectPtr<Sub> sub;
            if (const ErrorStatus status = database.openObject(sub, id, OpenMode::Write); status != ErrorStatus::eOk)
                return status;
        }
        return ErrorStatus::eOk;
    }

    // Erases or unerases the sub-entities with their owner.
    void setErased(Database& database, bool erased)
    {
        for (ObjectId id : ids_)
            database.erase(id, erased);
    }

private:
    std::vector<std::unique_ptr<Sub>> pending_;
    std::vector<ObjectId> ids_;
};

} // namespace host
