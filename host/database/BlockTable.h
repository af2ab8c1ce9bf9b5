#pragma once
// Block definitions: a named, ordered list of drawing objects (entities; the entities layer appends them, the
// database knows them only as objects) with a base point. Model and paper space are blocks.

#include "host/database/SymbolTable.h"
#include "host/geometry/Vectors.h"

#include <memory>
#include <vector>

namespace host {

inline constexpr const char* kModelSpaceName = "*Model_Space";
inline constexpr const char* kPaperSpaceName = "*Paper_Space";

class BlockTableRecord : public SymbolTableRecord {
public:
    BlockTableRecord();
    // The same origin and member ids; members appended in memory stay with the original.
    BlockTableRecord(const BlockTableRecord& other);
    ~BlockTableRecord() override;
    const char* typeName() const override { return "BLOCK_RECORD"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const Point3d& origin() const { return origin_; }
    ErrorStatus setOrigin(const Point3d& origin) { return assign(origin_, origin); }
    bool isLayout() const;

    // Takes the object (the record open for write, or not yet in a database); on success `object` is
    // emptied and, when the record is in a database, `id` is its new id.
    ErrorStatus appendObject(std::unique_ptr<DbObject>& object, ObjectId& id);
    // The members in order of appending, erased ones left out unless asked for.
    std::vector<ObjectId> entityIds(bool includeErased = false) const;

protected:
    void onAddedToDatabase(Database& database) override;
    // Erased with its members: refused while a reference shows the block or a member is held open.
    ErrorStatus canChangeErased(bool erasing) override;
    void onErasedChanged(bool erased) override;

private:
    Point3d origin_;
    std::vector<ObjectId> entities_;
    std::vector<std::unique_ptr<DbObject>> pending_; // appended before the record joined a database
};

using BlockTable = RecordTable<BlockTableRecord>;

} // namespace host
