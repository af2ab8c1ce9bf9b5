/*
 * Keeps the parts of a read file that the host has no objects for as ProxyObjects holding KeptDxf
 * data, and reads them back for writing. Parts of the file get no owner, while an OBJECTS-section
 * object is owned by the object its owner handle names. On the write side, keptParts collects the
 * ownerless proxies of one role, largestFileHandle finds the highest handle the written file will
 * use, and copyForDocument moves a kept object's texts into the output document.
 */
#include "host/files/drawing/KeptSections.h"

#include "host/database/ProxyObject.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/dxf/DxfError.h"

#include <algorithm>
#include <unordered_map>

namespace host::dxf {

namespace {

ObjectId addProxy(Database& database, std::string_view typeName, std::shared_ptr<const KeptData> kept, ObjectId owner)
{
    std::unique_ptr<ProxyObject> proxy = std::make_unique<ProxyObject>(std::string(typeName));
    proxy->setKeptData(std::move(kept));
    ObjectId id;
    if (database.addObject(proxy, owner, id) != ErrorStatus::eOk)
        throw DxfError(0, "the database refuses a kept " + std::string(typeName));
    return id;
}

} // namespace

bool isKeptObject(const DbObject& object)
{
    return dynamic_cast<const ProxyObject*>(&object) && keptDxf(object.keptData().get(), KeptRole::Groups);
}

void keepPart(Database& database, std::string_view typeName, KeptRole role, const std::vector<DxfObject>& objects)
{
    addProxy(database, typeName, std::make_shared<const KeptDxf>(role, objects), ObjectId());
}

void keepObject(const DxfObject& object, ReadContext& context)
{
    ObjectReader reader(object);
    // The handle is taken here, so it stays out of the leftovers; takeFileHandle gives it to the
    // proxy instead. DIMSTYLE gives its handle in group 105.
    reader.common().take(object.type == "DIMSTYLE" ? 105 : 5);
    Database& database = context.database();
    const ObjectId id = addProxy(database, object.type, keptGroups({&reader}), database.idOfHandle(object.owner()));
    takeFileHandle(object, id, context);
}

std::vector<const KeptDxf*> keptParts(const Database& database, KeptRole role)
{
    std::vector<const KeptDxf*> parts;
    for (ObjectId id : database.objectIds()) {
        const DbObject* object = database.peek(id);
        if (object->ownerId().isNull() && dynamic_cast<const ProxyObject*>(object))
            if (const KeptDxf* kept = keptDxf(object->keptData().get(), role))
                parts.push_back(kept);
    }
    return parts;
}

std::uint64_t largestFileHandle(const Database& database)
{
    std::uint64_t largest = 0;
    // The lambda takes itself as a parameter so that it can recurse into each object's sequence.
    auto note = [&](const DxfObject& o, auto& self) -> void {
        largest = std::max(largest, o.handle());
        for (const DxfObject& member : o.sequence)
            self(member, self);
    };
    for (ObjectId id : database.objectIds()) {
        const DbObject* object = database.peek(id);
        const auto* kept = dynamic_cast<const KeptDxf*>(object->keptData().get());
        // An ownerless proxy holding a part other than Groups is no object of the file, so its own
        // handle is skipped. Only a kept table adds handles here, those of its entries; the other
        // roles add none.
        if (object->ownerId().isNull() && dynamic_cast<const ProxyObject*>(object) && kept &&
            kept->role() != KeptRole::Groups) {
            if (kept->role() == KeptRole::Table)
                for (const DxfObject& o : kept->objects())
                    note(o, note);
            continue;
        }
        largest = std::max(largest, object->handle());
        // Handles of the parts written with the object (a BLOCK's, a SEQEND's, a kept entity's members).
        if (kept && kept->role() == KeptRole::Groups)
            for (const DxfObject& o : kept->objects())
                note(o, note);
    }
    return largest;
}

DxfObject writeKeptObject(const DbObject& object, WriteContext& context)
{
    // Only the type name and the handle are set here; everything else is left to context.finish.
    ObjectBuilder b(context.doc(), object.typeName());
    b.handle(object.handle());
    return context.finish(b, object);
}

// Recurses through the sequence. Each copy is indexed, and its handle is passed to noteHandle.
DxfObject copyForDocument(const DxfObject& object, DxfDocument& doc)
{
    DxfObject copy;
    copy.type = doc.keep(object.type);
    copy.line = object.line;
    copy.tags.reserve(object.tags.size());
    for (const Tag& t : object.tags)
        copy.tags.push_back({t.code, t.line, doc.keep(t.value)});
    for (const DxfObject& member : object.sequence)
        copy.sequence.push_back(copyForDocument(member, doc));
    copy.index();
    doc.noteHandle(copy.handle());
    return copy;
}

} // namespace host::dxf
