/*
 * Holds the state the codecs share while one database is written: handle lookups, cached symbol
 * record names, handles for parts that have no database object, and the layout made for each
 * layout block record. start and finish are called in pairs with the same builder. start records
 * which host object the builder is for, and finish uses that record to decide on extended data and
 * then drops it. Construction tells the document the database's largest handle before any handle
 * is asked of it.
 */
#include "host/files/drawing/WriteContext.h"

#include "host/database/SymbolTable.h"
#include "host/files/drawing/AttachedData.h"
#include "host/files/drawing/KeptDxf.h"
#include "host/files/drawing/KeptMerge.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/drawing/ObjectReader.h"

namespace host::dxf {

WriteContext::WriteContext(DxfDocument& doc, const Database& database) : doc_(doc), database_(database)
{
    doc_.noteHandle(largestFileHandle(database));
}

std::uint64_t WriteContext::handleOf(ObjectId id) const
{
    const DbObject* object = id.isNull() ? nullptr : database_.peek(id);
    return object ? object->handle() : 0;
}

std::string_view WriteContext::nameOf(ObjectId record)
{
    // Results are cached by id value, empty ones included, so a repeat request never looks in the
    // database again. The cached view is the one doc_.keep returns.
    if (const auto found = names_.find(record.value); found != names_.end())
        return found->second;
    const auto* symbol = dynamic_cast<const SymbolTableRecord*>(record.isNull() ? nullptr : database_.peek(record));
    const std::string_view name = symbol ? doc_.keep(symbol->name()) : std::string_view();
    names_.emplace(record.value, name);
    return name;
}

std::uint64_t WriteContext::partHandle(const DbObject& object, std::string_view type)
{
    return claimHandle(keptHandle(object.keptData().get(), type));
}

std::uint64_t WriteContext::claimHandle(std::uint64_t kept)
{
    // A kept handle is reused only when it is not 0, belongs to no database object, and has not
    // been claimed already. If two parts were both kept as 1F, the first gets 1F and the second a
    // new handle.
    if (kept != 0 && database_.idOfHandle(kept).isNull() && partHandles_.insert(kept).second) {
        doc_.noteHandle(kept);
        return kept;
    }
    return newHandle();
}

std::uint64_t WriteContext::layoutOf(ObjectId record) const
{
    const auto found = layouts_.find(record.value);
    return found == layouts_.end() ? 0 : found->second;
}

void WriteContext::start(ObjectBuilder& builder, const DbObject& object, std::uint64_t owner)
{
    // The groups are written as handle, then extension dictionary group, then owner.
    builder.handle(object.handle());
    writeExtensionDictionaryGroup(builder, object, *this);
    builder.owner(owner);
    started_[&builder] = &object;
}

DxfObject WriteContext::finish(ObjectBuilder& builder, const DbObject& keptFrom)
{
    // Extended data belongs to the object the builder was started for, not to the parts written with it (a BLOCK,
    // a SEQEND).
    if (const auto found = started_.find(&builder); found != started_.end()) {
        // A builder started for another object, or never started, gets no extended data. The entry
        // is erased either way, so the map holds only builders still in progress.
        if (found->second == &keptFrom)
            writeExtendedData(builder, keptFrom);
        started_.erase(found);
    }
    DxfObject built = builder.build();
    // Kept groups are merged into the object only after it is built.
    if (keptFrom.keptData())
        mergeKept(built, keptFrom.keptData().get(), doc_);
    return built;
}

namespace fields {

void normal(ObjectBuilder& b, const Vector3d& n, int code)
{
    // The comparison is exact, so a normal that is a rounding step away from +z is still written.
    if (n != Vector3d::zAxis())
        b.point(code, n.x, n.y, n.z);
}

void optionalReal(ObjectBuilder& b, int code, double value, double dflt)
{
    if (value != dflt)
        b.real(code, value);
}

void optionalInteger(ObjectBuilder& b, int code, std::int64_t value, std::int64_t dflt)
{
    if (value != dflt)
        b.integer(code, value);
}

void degrees(ObjectBuilder& b, int code, double radians) { b.real(code, degreesOfRadians(radians)); }

void optionalDegrees(ObjectBuilder& b, int code, double radians)
{
    // Only an angle of exactly zero radians is left out.
    if (radians != 0.0)
        degrees(b, code, radians);
}

} // namespace fields

} // namespace host::dxf
