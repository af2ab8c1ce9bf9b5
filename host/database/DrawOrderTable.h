#pragma once
// The draw order of a block's entities: kept in the block's extension dictionary under "ACAD_SORTENTS". Entities
// the table does not list are drawn in the order they were appended, after those it lists, so that new entities
// come out on top.

#include "host/database/SavedState.h"

#include <vector>

namespace host {

class Database;

inline constexpr const char* kDrawOrderKey = "ACAD_SORTENTS";

class DrawOrderTable : public DbObject {
public:
    const char* typeName() const override { return "SORTENTSTABLE"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    // The block whose entities it orders.
    ObjectId blockId() const { return blockId_; }
    ErrorStatus setBlockId(ObjectId id) { return assign(blockId_, id); }

    // The block's live entities, first drawn first.
    std::vector<ObjectId> drawOrder() const;
    // Moves the entities (members of the block; others are refused with eInvalidInput and nothing moves) to the top
    // or the bottom, keeping their order among themselves; or just above or below the reference entities.
    ErrorStatus moveToTop(const std::vector<ObjectId>& ids);
    ErrorStatus moveToBottom(const std::vector<ObjectId>& ids);
    ErrorStatus moveAbove(const std::vector<ObjectId>& ids, const std::vector<ObjectId>& reference);
    ErrorStatus moveBelow(const std::vector<ObjectId>& ids, const std::vector<ObjectId>& reference);

private:
    // The moved ids in their present draw order, the rest in theirs; eInvalidInput for a stranger.
    ErrorStatus split(const std::vector<ObjectId>& ids, std::vector<ObjectId>& moved,
                      std::vector<ObjectId>& rest) const;
    // Puts `moved` into `rest` before position `at` and keeps that as the order.
    ErrorStatus place(std::vector<ObjectId> moved, std::vector<ObjectId> rest, std::size_t at);

    ObjectId blockId_;
    std::vector<ObjectId> order_;
};

// The draw-order table of a block (its extension dictionary and the table made when `create` and absent, the
// block open for write then); eKeyNotFound when there is none and none is made.
ErrorStatus drawOrderTableOf(Database& database, ObjectId blockId, bool create, ObjectId& tableId);

} // namespace host
