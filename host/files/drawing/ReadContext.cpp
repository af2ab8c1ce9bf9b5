/*
 * Resolves the symbol names a drawing uses into record ids of the database. Each table has its own
 * cache, so a name is looked up in the database once, until forgetNames clears all four caches. A
 * missing layer is made and noted. A missing linetype or text style falls back to a standard
 * record with a note, and a missing block comes back null. Fallbacks are not cached, so each later
 * use of the same missing name raises that note's count instead of adding a second note.
 */
#include "host/files/drawing/ReadContext.h"

#include "host/database/LayerTable.h"
#include "host/database/SymbolTable.h"

#include <algorithm>

namespace host::dxf {

// Checks the cache first. On a miss it reads the table through peek and caches only an id that was
// found, so a name the table lacks, or a table id that is no SymbolTable, gives the null id and is
// looked up again next time.
ObjectId ReadContext::lookup(std::unordered_map<std::string, ObjectId>& cache, ObjectId tableId, std::string_view name)
{
    std::string key(name);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    ObjectId id;
    const auto* table = dynamic_cast<const SymbolTable*>(database_.peek(tableId));
    if (table == nullptr || table->getAt(key, id) != ErrorStatus::eOk)
        return ObjectId();
    cache.emplace(std::move(key), id);
    return id;
}

ObjectId ReadContext::layer(std::string_view name, const Tag& where)
{
    if (const ObjectId id = lookup(layers_, database_.layerTableId(), name); !id.isNull())
        return id;
    // Any failing step (naming, opening the table, adding) falls back to layer zero, with no note.
    auto record = std::make_unique<LayerTableRecord>();
    ObjectId id;
    ObjectPtr<SymbolTable> table;
    ErrorStatus status = record->setName(std::string(name));
    if (status == ErrorStatus::eOk)
        status = database_.openObject(table, database_.layerTableId(), OpenMode::Write);
    if (status == ErrorStatus::eOk)
        status = table->add(record, id);
    if (status != ErrorStatus::eOk)
        return database_.layerZeroId(); // an empty name: the layer every drawing has
    notes_.add(where.line, "the layer \"" + std::string(name) + "\" is not in the LAYER table; it was made");
    // Caching the new layer lets a second use of the name find it without another record or note.
    layers_.emplace(std::string(name), id);
    return id;
}

ObjectId ReadContext::linetype(std::string_view name, const Tag& where, bool ofLayer)
{
    if (const ObjectId id = lookup(linetypes_, database_.linetypeTableId(), name); !id.isNull())
        return id;
    notes_.add(where.line, "the linetype \"" + std::string(name) + "\" is not in the LTYPE table; " +
                               (ofLayer ? "Continuous" : "ByLayer") + " was taken");
    return ofLayer ? database_.continuousLinetypeId() : database_.byLayerLinetypeId();
}

ObjectId ReadContext::textStyle(std::string_view name, const Tag& where)
{
    if (const ObjectId id = lookup(styles_, database_.textStyleTableId(), name); !id.isNull())
        return id;
    notes_.add(where.line,
               "the text style \"" + std::string(name) + "\" is not in the STYLE table; Standard was taken");
    return database_.standardTextStyleId();
}

// No fallback here: the caller decides what a null block means.
ObjectId ReadContext::block(std::string_view name) { return lookup(blocks_, database_.blockTableId(), name); }

void ReadContext::forgetNames()
{
    layers_.clear();
    linetypes_.clear();
    styles_.clear();
    blocks_.clear();
}

// The unordered map has no order, so the lines are sorted ascending for the user.
std::vector<std::uint32_t> ReadContext::unsettledExtensionDictionaries() const
{
    std::vector<std::uint32_t> lines;
    for (const auto& entry : xdictOwners_)
        lines.push_back(entry.second.second);
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace host::dxf
