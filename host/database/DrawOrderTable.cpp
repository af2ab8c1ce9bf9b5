/*
 * Keeps a block's draw order as a stored id list that may be partial or stale, and resolves it
 * against the block's present entities each time drawOrder is called. Every move splits the
 * resolved order into the ids being moved and the rest, both in draw order. It then reinserts the
 * moved run at one position and stores the result as the new list. After any successful move the
 * list names each current entity once. drawOrderTableOf finds the table in the block's extension
 * dictionary under kDrawOrderKey, or makes it.
 */
#include "host/database/DrawOrderTable.h"

#include "host/database/BlockTable.h"
#include "host/database/Database.h"
#include "host/database/Dictionary.h"

#include <algorithm>
#include <unordered_set>

namespace host {

std::vector<ObjectId> DrawOrderTable::drawOrder() const
{
    // A missing database, or a blockId_ that names no block record, gives an empty order.
    const auto* block =
        database() != nullptr ? dynamic_cast<const BlockTableRecord*>(database()->peek(blockId_)) : nullptr;
    if (block == nullptr)
        return {};
    const std::vector<ObjectId> members = block->entityIds();
    const std::unordered_set<ObjectId> live(members.begin(), members.end());
    std::vector<ObjectId> order;
    std::unordered_set<ObjectId> listed;
    // Listed ids are kept only while they are block members, and only at their first occurrence.
    for (ObjectId id : order_)
        if (live.count(id) != 0 && listed.insert(id).second)
            order.push_back(id);
    // Members the list does not name follow in block order, so they draw last. Example: order_ {C,
    // A} with members {A, B, C, D} gives {C, A, B, D}.
    for (ObjectId id : members)
        if (listed.count(id) == 0)
            order.push_back(id);
    return order;
}

ErrorStatus DrawOrderTable::split(const std::vector<ObjectId>& ids, std::vector<ObjectId>& moved,
                                  std::vector<ObjectId>& rest) const
{
    const std::vector<ObjectId> order = drawOrder();
    const std::unordered_set<ObjectId> wanted(ids.begin(), ids.end());
    // Moved ids keep their draw order, not the order given. Example: ids {D, C} over {C, A, B, D}
    // give moved {C, D} and rest {A, B}.
    for (ObjectId id : order)
        (wanted.count(id) != 0 ? moved : rest).push_back(id);
    // Duplicates in ids collapse in the set. An id that is not a member leaves moved smaller than
    // the set, and the move is refused before place changes anything.
    return moved.size() == wanted.size() ? ErrorStatus::eOk : ErrorStatus::eInvalidInput;
}

ErrorStatus DrawOrderTable::place(std::vector<ObjectId> moved, std::vector<ObjectId> rest, std::size_t at)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // A position past the end clamps to appending.
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(std::min(at, rest.size())), moved.begin(), moved.end());
    order_ = std::move(rest);
    return ErrorStatus::eOk;
}

ErrorStatus DrawOrderTable::moveToTop(const std::vector<ObjectId>& ids)
{
    std::vector<ObjectId> moved, rest;
    if (const ErrorStatus status = split(ids, moved, rest); status != ErrorStatus::eOk)
        return status;
    // The last drawn is on top, so top means the end of rest.
    const std::size_t end = rest.size();
    return place(std::move(moved), std::move(rest), end);
}

ErrorStatus DrawOrderTable::moveToBottom(const std::vector<ObjectId>& ids)
{
    std::vector<ObjectId> moved, rest;
    if (const ErrorStatus status = split(ids, moved, rest); status != ErrorStatus::eOk)
        return status;
    // Bottom is position 0, drawn first.
    return place(std::move(moved), std::move(rest), 0);
}

ErrorStatus DrawOrderTable::moveAbove(const std::vector<ObjectId>& ids, const std::vector<ObjectId>& reference)
{
    std::vector<ObjectId> moved, rest;
    if (const ErrorStatus status = split(ids, moved, rest); status != ErrorStatus::eOk)
        return status;
    // Just above the highest reference entity.
    std::size_t at = 0;
    // at ends one past the last reference in rest, or 0, the bottom, when rest holds none.
    // References that are being moved are not in rest and are ignored. Example: rest {A, B, E}
    // with reference {A, B} gives at 2, between B and E.
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (std::find(reference.begin(), reference.end(), rest[i]) != reference.end())
            at = i + 1;
    return place(std::move(moved), std::move(rest), at);
}

ErrorStatus DrawOrderTable::moveBelow(const std::vector<ObjectId>& ids, const std::vector<ObjectId>& reference)
{
    std::vector<ObjectId> moved, rest;
    if (const ErrorStatus status = split(ids, moved, rest); status != ErrorStatus::eOk)
        return status;
    // Just below the lowest reference entity.
    std::size_t at = rest.size();
    // Scanning downwards leaves at on the lowest reference; without one it stays at rest.size(),
    // the top. Example: rest {A, B, E} with reference {B, E} gives at 1, between A and B.
    for (std::size_t i = rest.size(); i-- > 0;)
        if (std::find(reference.begin(), reference.end(), rest[i]) != reference.end())
            at = i;
    return place(std::move(moved), std::move(rest), at);
}

ErrorStatus drawOrderTableOf(Database& database, ObjectId blockId, bool create, ObjectId& tableId)
{
    ObjectPtr<BlockTableRecord> block;
    // The block is opened for write only when creating, because createExtensionDictionary needs
    // it.
    if (const ErrorStatus status = database.openObject(block, blockId, create ? OpenMode::Write : OpenMode::Read);
        status != ErrorStatus::eOk)
        return status;
    if (create) {
        if (const ErrorStatus status = block->createExtensionDictionary(); status != ErrorStatus::eOk)
            return status;
    } else if (block->extensionDictionary().isNull()) {
        return ErrorStatus::eKeyNotFound;
    }
    ObjectPtr<Dictionary> dictionary;
    if (const ErrorStatus status =
            database.openObject(dictionary, block->extensionDictionary(), create ? OpenMode::Write : OpenMode::Read);
        status != ErrorStatus::eOk)
        return status;
    // When the key is found, or nothing may be made, the lookup is repeated to return its status
    // and id; a missing key gives eKeyNotFound.
    if (dictionary->getAt(kDrawOrderKey, tableId) == ErrorStatus::eOk || !create)
        return dictionary->getAt(kDrawOrderKey, tableId);
    auto table = std::make_unique<DrawOrderTable>();
    // Set while the table is still outside the database, where assign always allows writing; setAt
    // then adds it, owned by the dictionary, and fills tableId.
    table->setBlockId(blockId);
    return dictionary->setAt(kDrawOrderKey, table, tableId);
}

} // namespace host
