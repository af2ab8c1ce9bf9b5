/*
 * Turns the OBJECTS section into the host's dictionaries, groups and records, and writes them
 * back. readObjects feeds the objects to ObjectsRead in passes, reading each object only once its
 * owner has been read or never can be. ObjectsRead reads the root dictionary first and notes each
 * dictionary's entries by handle in entries_, so that a later object is read under its key when
 * its owner matches; a dictionary is therefore read before its entries. References inside records
 * are gathered during the read and resolved in finish, after every object exists. writeObjects
 * walks the database in order and skips objects whose owner chain is erased, with Liveness
 * remembering the result of each walk.
 */
#include "host/files/drawing/ObjectsSection.h"

#include "host/database/Dictionary.h"
#include "host/database/Group.h"
#include "host/database/ProxyObject.h"
#include "host/database/Xrecord.h"
#include "host/entities/Entity.h"
#include "host/files/drawing/AttachedData.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/dxf/DxfError.h"

#include <map>
#include <unordered_map>

namespace host::dxf {

namespace {

// Group codes of DICTIONARY: 3 is an entry's key, and the handle of the entry's object follows it
// under 350 (soft owner) or 360 (hard owner).
constexpr int kEntryKey = 3;
constexpr int kSoftOwner = 350;
constexpr int kHardOwner = 360;
// Flags the host does not hold, written at the values most files have; a file's other value is kept.
constexpr int kHardOwnerFlag = 280;
constexpr std::int64_t kHardOwnerWritten = 0;
constexpr int kMergeStyle = 281;
constexpr std::int64_t kMergeStyleWritten = 1;
constexpr int kCloningFlag = 280;
constexpr int kGroupDescription = 300;
constexpr int kGroupUnnamed = 70;
constexpr std::int64_t kGroupUnnamedWritten = 0;
constexpr int kGroupSelectable = 71;
constexpr int kGroupMember = 340;
constexpr std::int64_t kCloningWritten = 1;

// Where a dictionary entry was found: the host dictionary that will hold the object, its key, and
// the file line used for notes.
struct EntryPlace {
    ObjectId dictionary;
    std::string key;
    std::uint32_t line = 0;
};

// A reference in a record's data to an object the file may give later.
struct PendingReference {
    ObjectId record;
    // index is the position of the placeholder id in the record's data list (data.size() before
    // the push); record is set only after the record has been added and has an id.
    std::size_t index = 0;
    std::uint64_t handle = 0;
    std::uint32_t line = 0;
};

// The state of one section read: whether the root dictionary was read, the entries still waiting
// for their objects, and the record references to resolve. finish must run after every object has
// gone through read.
class ObjectsRead {
public:
    ObjectsRead(ReadContext& context) : context_(context), database_(context.database()) {}

    void read(const DxfObject& object)
    {
        // A zero owner handle means no owner; idOfHandle gives a null id for a handle that has not
        // been read.
        const std::uint64_t owner = object.owner();
        const ObjectId ownerId = database_.idOfHandle(owner);
        const bool dictionary = object.type == "DICTIONARY";
        // Only the first unowned DICTIONARY becomes the named-object dictionary; a later one falls
        // through to the checks below.
        if (dictionary && owner == 0 && !rootRead_) {
            rootRead_ = true;
            readDictionary(object, database_.namedObjectsDictionaryId());
            return;
        }
        // An object named by an entry is read under its key only when its owner is the dictionary
        // that listed it. The entry is erased either way, so finish does not report it a second
        // time.
        if (const auto entry = entries_.find(object.handle()); entry != entries_.end()) {
            const EntryPlace place = entry->second;
            entries_.erase(entry);
            if (place.dictionary == ownerId) {
                readEntry(object, place);
                return;
            }
            context_.notes().add(place.line, "the dictionary entry " + place.key +
                                                 " names an object that another object owns; the entry was dropped");
        }
        // A dictionary counts as an extension dictionary only when the context has recorded its
        // owner as naming it; otherwise it is kept like any unlisted object.
        if (dictionary && !ownerId.isNull() && context_.extensionDictionaryOwner(object.handle()) == owner) {
            readExtensionDictionary(object, ownerId);
            return;
        }
        keepObject(object, context_);
    }

    // After the section: references resolved, entries that named no object reported.
    void finish()
    {
        // References are written into their records only now, because the object a reference names
        // may come after the record. A record that cannot be opened is skipped.
        for (const PendingReference& pending : references_) {
            ObjectPtr<Xrecord> record;
            if (database_.openObject(record, pending.record, OpenMode::Write) != ErrorStatus::eOk)
                continue;
            DataList data = record->data();
            // An unresolved handle leaves a null id in that place, and the note reports it.
            data[pending.index].id = database_.idOfHandle(pending.handle);
            if (data[pending.index].id.isNull())
                context_.notes().add(pending.line, "XRECORD: a reference names no object of the file; it was dropped");
            record->setData(data);
        }
        // Entries whose object never arrived are still in entries_ and are reported here.
        for (const auto& [handle, place] : entries_)
            context_.notes().add(place.line,
                                 "the dictionary entry " + place.key + " names no object of the file; it was dropped");
    }

private:
    void readEntry(const DxfObject& object, const EntryPlace& place)
    {
        ObjectPtr<Dictionary> owner;
        if (database_.openObject(owner, place.dictionary, OpenMode::Write) != ErrorStatus::eOk)
            throw DxfError(object.line, std::string(object.type) + ": its dictionary cannot be opened");
        if (object.type == "DICTIONARY") {
            // A dictionary the host made already (the groups' dictionary of a new drawing) takes the file's.
            ObjectId existing;
            // The existing entry is reused only when it is a Dictionary; otherwise a new
            // Dictionary is added under the key.
            if (owner->getAt(place.key, existing) == ErrorStatus::eOk && database_.isKindOf<Dictionary>(existing)) {
                // The owner is closed before readDictionary, which opens the nested dictionary for
                // write itself.
                owner.close();
                readDictionary(object, existing);
                return;
            }
            auto made = std::make_unique<Dictionary>();
            ObjectId id = add(*owner, place.key, made, object);
            owner.close();
            readDictionary(object, id);
            return;
        }
        if (object.type == "GROUP") {
            // takeFrame removes the handle and the owner, which the host writes itself, so they do
            // not also end up in the kept data.
            ObjectReader reader(object);
            takeFrame(reader);
            auto group = std::make_unique<Group>();
            readGroup(reader, *group);
            readAttachedData(reader, *group, context_);
            // The groups the readers above left untaken become the object's kept data, which is
            // written back on saving.
            group->setKeptData(keptGroups({&reader}));
            add(*owner, place.key, group, object);
            return;
        }
        if (object.type == "XRECORD") {
            ObjectReader reader(object);
            takeFrame(reader);
            auto record = std::make_unique<Xrecord>();
            std::vector<PendingReference> references;
            // A record whose data the host cannot hold falls through to the proxy path below. Its
            // references are queued only on success, after add has given the record an id.
            if (readRecordData(reader, *record, references)) {
                readAttachedData(reader, *record, context_);
                record->setKeptData(keptGroups({&reader}));
                const ObjectId id = add(*owner, place.key, record, object);
                for (PendingReference& r : references) {
                    r.record = id;
                    references_.push_back(r);
                }
                return;
            }
        }
        // A fresh reader is used, so groups taken during a failed record read still reach the
        // proxy's kept data.
        ObjectReader reader(object);
        reader.common().take(5); // the owner stays in what is kept, where the file had it
        auto proxy = std::make_unique<ProxyObject>(std::string(object.type));
        proxy->setKeptData(keptGroups({&reader}));
        add(*owner, place.key, proxy, object);
    }

    void readExtensionDictionary(const DxfObject& object, ObjectId ownerId)
    {
        ObjectPtr<DbObject> owner;
        // The owner gets an extension dictionary, and the file dictionary's entries are read into
        // that host dictionary.
        if (database_.openObject(owner, ownerId, OpenMode::Write) != ErrorStatus::eOk ||
            owner->createExtensionDictionary() != ErrorStatus::eOk)
            throw DxfError(object.line, "DICTIONARY: the extension dictionary of " + std::string(owner->typeName()) +
                                            " cannot be made");
        const ObjectId id = owner->extensionDictionary();
        owner.close();
        context_.settleExtensionDictionary(object.handle());
        readDictionary(object, id);
    }

    // Adds the object under the key and maps the file's handle to the new id, so later objects and
    // references find it through idOfHandle. A refused entry stops the read and reports the host's
    // status.
    template <class T>
    ObjectId add(Dictionary& owner, const std::string& key, std::unique_ptr<T>& object, const DxfObject& from)
    {
        ObjectId id;
        if (const ErrorStatus status = owner.setAt(key, object, id); status != ErrorStatus::eOk)
            throw DxfError(from.line, std::string(from.type) + ": the host refuses the entry " + key + " (" +
                                          statusName(status) + ")");
        takeFileHandle(from, id, context_);
        return id;
    }

    // The dictionary object's entries are noted for the objects that follow; what the host does not hold of it (its
    // flags) is kept.
    void readDictionary(const DxfObject& object, ObjectId id)
    {
        // The handle is mapped first; for the root, this binds the host's named-object dictionary
        // to the file's handle.
        takeFileHandle(object, id, context_);
        ObjectReader reader(object);
        takeFrame(reader);
        FieldReader f = reader.subclass("AcDbDictionary");
        // 280 and 281 are taken and recorded against their written values, 0 and 1.
        readFlag(f, kHardOwnerFlag, kHardOwnerWritten);
        readFlag(f, kMergeStyle, kMergeStyleWritten);
        const TagSpan span = f.span();
        // The loop walks the tags directly so that each key can be paired with the tag right after
        // it.
        for (const Tag* t = span.begin(); t != span.end(); ++t) {
            if (t->code != kEntryKey)
                continue;
            const Tag* reference = t + 1;
            // Example: a 3 followed by a 340 is left untaken and goes into the kept data.
            if (reference == span.end() || (reference->code != kSoftOwner && reference->code != kHardOwner))
                continue; // a key without its object: kept as it is
            f.taken(*t);
            f.taken(*reference);
            if (t->value.empty())
                context_.notes().add(t->line, "DICTIONARY: an entry without a key was dropped");
            else
                entries_[reference->asHandle()] = {id, std::string(t->value), t->line};
            // Skips the reference tag that was just taken.
            ++t;
        }
        ObjectPtr<DbObject> dictionary;
        if (database_.openObject(dictionary, id, OpenMode::Write) != ErrorStatus::eOk)
            throw DxfError(object.line, "DICTIONARY: the host's dictionary cannot be opened");
        readAttachedData(reader, *dictionary, context_);
        // keptGroups also receives the dictionary's current kept data, which a dictionary reused
        // from the host may already have.
        dictionary->setKeptData(keptGroups({&reader}, dictionary->keptData().get()));
    }

    // Description, selectable flag and members (entities are read before the objects, so their handles are known);
    // a member that is no entity of the file is left out with a note. The unnamed flag is kept.
    void readGroup(ObjectReader& reader, Group& group)
    {
        FieldReader f = reader.subclass("AcDbGroup");
        group.setDescription(std::string(f.text(kGroupDescription)));
        readFlag(f, kGroupUnnamed, kGroupUnnamedWritten);
        // Selectable is 1 when 71 is absent.
        group.setSelectable(f.integer(kGroupSelectable, 1) != 0);
        for (const Tag& t : f.span()) {
            if (t.code != kGroupMember)
                continue;
            f.taken(t);
            // Members resolve at once, unlike record references, because entities are read before
            // objects.
            const ObjectId member = database_.idOfHandle(t.asHandle());
            if (member.isNull() || !database_.isKindOf<Entity>(member))
                context_.notes().add(t.line, "GROUP: a member (340) that is no entity of the file was left out");
            else
                group.append(member);
        }
    }

    // A flag the host does not hold: written as `written`, the file's value kept when it differs.
    static void readFlag(FieldReader& f, int code, std::int64_t written)
    {
        // Example: for 280, which is written as 0, a file value of 1 is kept so that 1 is written
        // back; an absent 280 is recorded as absent.
        if (f.take(code))
            f.keepExactInteger(code, written);
        else
            f.keepAbsent(code, written);
    }

    // The record's data; false when it holds what a host record cannot (it is then kept as a proxy).
    bool readRecordData(ObjectReader& reader, Xrecord& record, std::vector<PendingReference>& references)
    {
        FieldReader f = reader.subclass("AcDbXrecord");
        const TagSpan span = f.span();
        const Tag* t = span.begin();
        // The cloning flag 280 is recognised only as the subclass's first tag; a 280 further on is
        // read as data.
        if (t != span.end() && t->code == kCloningFlag) {
            f.taken(*t++);
            f.keepExactInteger(kCloningFlag, kCloningWritten);
        } else {
            f.keepAbsent(kCloningFlag, kCloningWritten);
        }
        DataList data;
        // Tags are marked taken only after setData succeeds, so a refused record leaves its tags
        // untaken.
        std::vector<const Tag*> used;
        for (; t != span.end(); ++t) {
            used.push_back(t);
            const int code = t->code;
            switch (valueKindOf(code)) {
            case ValueKind::Text:
                data.push_back(DataValue::ofText(code, std::string(t->value)));
                break;
            case ValueKind::Real:
                data.push_back(DataValue::ofReal(code, t->asReal()));
                break;
            case ValueKind::Short:
                data.push_back(DataValue::ofInteger(code, t->asInt16()));
                break;
            case ValueKind::Long:
                data.push_back(DataValue::ofInteger(code, t->asInt32()));
                break;
            case ValueKind::Binary: {
                std::vector<std::uint8_t> bytes;
                t->appendBinary(bytes);
                data.push_back(DataValue::ofBytes(code, bytes));
                break;
            }
            // A point's x is at code, y must follow at code+10, and z may follow at code+20.
            // Example: 10=1, 20=2, then 40 gives the point (1,2,0). A missing y turns the whole
            // record into a proxy.
            case ValueKind::Point: {
                Point3d p(t->asReal(), 0.0, 0.0);
                if (t + 1 == span.end() || t[1].code != code + 10)
                    return false;
                p.y = (++t)->asReal();
                used.push_back(t);
                if (t + 1 != span.end() && t[1].code == code + 20) {
                    p.z = (++t)->asReal();
                    used.push_back(t);
                }
                data.push_back(DataValue::ofPoint(code, p));
                break;
            }
            case ValueKind::Name:
                // A null id is pushed as a placeholder at data.size(); finish replaces it once the
                // handle resolves.
                references.push_back({ObjectId(), data.size(), t->asHandle(), t->line});
                data.push_back(DataValue::ofId(code, ObjectId()));
                break;
            // A record cannot hold any other kind, so the object becomes a proxy.
            default:
                return false;
            }
        }
        if (record.setData(data) != ErrorStatus::eOk)
            return false;
        for (const Tag* u : used)
            f.taken(*u);
        return true;
    }

    // Handle (5) and owner (330) are taken because the write functions produce them again through
    // context.start.
    static void takeFrame(ObjectReader& reader)
    {
        FieldReader common = reader.common();
        common.take(5);
        common.take(330);
    }

    ReadContext& context_;
    Database& database_;
    bool rootRead_ = false;
    std::unordered_map<std::uint64_t, EntryPlace> entries_;
    std::vector<PendingReference> references_;
};

// True when the object and every owner above it are live.
class Liveness {
public:
    explicit Liveness(const Database& database) : database_(database) {}
    bool operator()(ObjectId id)
    {
        // A null id ends the walk above the topmost owner and counts as live.
        if (id.isNull())
            return true;
        if (const auto found = live_.find(id.value); found != live_.end())
            return found->second;
        live_[id.value] = true; // owners that own each other: the walk ends here
        const DbObject* object = database_.peek(id);
        // An id the database cannot give back (peek returns null) counts as dead.
        const bool result = object && !object->isErased() && (*this)(object->ownerId());
        live_[id.value] = result;
        return result;
    }

private:
    const Database& database_;
    std::unordered_map<std::uint64_t, bool> live_;
};

// A dictionary whose file said it owns its entries hard names them with 360.
bool hardOwnerFlag(const DbObject& object)
{
    // The exact value recorded for 280 at read holds the file's text; a '1' in it selects 360.
    const KeptDxf* kept = keptDxf(object.keptData().get(), KeptRole::Groups);
    if (kept == nullptr)
        return false;
    for (const ExactValue& exact : kept->exactValues())
        if (exact.object == "DICTIONARY" && exact.code == kHardOwnerFlag && !exact.absent)
            return exact.file.find('1') != std::string::npos;
    return false;
}

DxfObject writeDictionary(const Dictionary& dictionary, const ExtraEntries& extra, Liveness& isLive,
                          WriteContext& context)
{
    ObjectBuilder b(context.doc(), "DICTIONARY");
    // The owner's handle is passed to start, which writes it in the object's frame.
    context.start(b, dictionary, context.handleOf(dictionary.ownerId()));
    // The flags are written at the values the read recorded them against.
    b.subclass("AcDbDictionary").integer(kHardOwnerFlag, kHardOwnerWritten).integer(kMergeStyle, kMergeStyleWritten);
    const int code = hardOwnerFlag(dictionary) ? kHardOwner : kSoftOwner;
    // In the dictionary's order (upper-case keys), the extra entries among the others.
    std::map<std::string, std::pair<std::string, std::uint64_t>> entries;
    // Entries whose object, or an owner above it, is erased are left out.
    for (const auto& [key, id] : dictionary.entries())
        if (isLive(id))
            entries[dictionaryOrderKey(key)] = {key, context.handleOf(id)};
    // emplace leaves an entry already under the same order key in place, so a dictionary entry
    // wins over an extra one.
    for (const auto& [key, handle] : extra)
        entries.emplace(dictionaryOrderKey(key), std::make_pair(key, handle));
    for (const auto& [upper, entry] : entries)
        b.text(kEntryKey, entry.first).handle(code, entry.second);
    return context.finish(b, dictionary);
}

DxfObject writeGroup(const Group& group, Liveness& isLive, WriteContext& context)
{
    ObjectBuilder b(context.doc(), "GROUP");
    context.start(b, group, context.handleOf(group.ownerId()));
    b.subclass("AcDbGroup").text(kGroupDescription, group.description());
    b.integer(kGroupUnnamed, kGroupUnnamedWritten).integer(kGroupSelectable, group.isSelectable() ? 1 : 0);
    // Erased members are skipped, so fewer members may be written than the group holds.
    for (ObjectId member : group.entityIds())
        if (isLive(member))
            b.handle(kGroupMember, context.handleOf(member));
    return context.finish(b, group);
}

DxfObject writeRecord(const Xrecord& record, WriteContext& context)
{
    ObjectBuilder b(context.doc(), "XRECORD");
    context.start(b, record, context.handleOf(record.ownerId()));
    // 280 is written as 1; a different file value was recorded at read against this value.
    b.subclass("AcDbXrecord").integer(kCloningFlag, kCloningWritten);
    for (const DataValue& value : record.data()) {
        switch (value.kind()) {
        case ValueKind::Text:
            b.text(value.code, value.text);
            break;
        case ValueKind::Real:
            b.real(value.code, value.real);
            break;
        case ValueKind::Short:
        // Both integer kinds are written from the same integer field; the group code sets the
        // width.
        case ValueKind::Long:
            b.integer(value.code, value.integer);
            break;
        case ValueKind::Binary:
            b.binary(value.code, value.bytes);
            break;
        case ValueKind::Point:
            b.point(value.code, value.point.x, value.point.y, value.point.z);
            break;
        case ValueKind::Name:
            // The handle is looked up at write time, so the written value is the current handle of
            // the object the reference names.
            b.handle(value.code, context.handleOf(value.id));
            break;
        default:
            break; // a record holds no other kind (Xrecord::setData)
        }
    }
    return context.finish(b, record);
}

} // namespace

void readObjects(const std::vector<DxfObject>& objects, const std::function<bool(std::uint64_t)>& isFileHandle,
                 ReadContext& context)
{
    Database& database = context.database();
    ObjectsRead reader(context);
    std::vector<const DxfObject*> waiting;
    for (const DxfObject& object : objects)
        waiting.push_back(&object);
    // Each pass reads every object whose owner is ready and defers the rest. Example: an object
    // listed before its owning dictionary waits one pass.
    while (!waiting.empty()) {
        std::vector<const DxfObject*> later;
        for (const DxfObject* object : waiting) {
            const std::uint64_t owner = object->owner();
            // An object is ready when it has no owner, when its owner was already read, or when
            // the owner handle is not in the file and so will never be read.
            const bool ready = owner == 0 || !database.idOfHandle(owner).isNull() || !isFileHandle(owner);
            if (!ready) {
                later.push_back(object);
                continue;
            }
            if (owner != 0 && !isFileHandle(owner))
                context.notes().add(object->line,
                                    std::string(object->type) +
                                        ": its owner (330) is no object of the file; it was kept as it is");
            reader.read(*object);
        }
        // A pass that reads nothing means the rest can never become ready, so the loop stops
        // instead of repeating forever.
        if (later.size() == waiting.size()) {
            // Owned by objects the host does not keep as objects (entries of kept tables): kept without owner.
            for (const DxfObject* object : later)
                keepObject(*object, context);
            break;
        }
        waiting = std::move(later);
    }
    // finish runs after all passes so that references can name any object of the section.
    reader.finish();
}

std::vector<DxfObject> writeObjects(WriteContext& context, const ExtraEntries& extraRootEntries)
{
    const Database& database = context.database();
    Liveness isLive(database);
    std::vector<DxfObject> out;
    for (ObjectId id : database.objectIds()) {
        // Dispatches on the host type; each kind is written only when isLive holds for its id.
        const DbObject& object = *database.peek(id);
        if (const auto* dictionary = dynamic_cast<const Dictionary*>(&object)) {
            if (isLive(id))
                out.push_back(writeDictionary(
                    *dictionary, id == database.namedObjectsDictionaryId() ? extraRootEntries : ExtraEntries(), isLive,
                    context));
        } else if (const auto* group = dynamic_cast<const Group*>(&object)) {
            if (isLive(id))
                out.push_back(writeGroup(*group, isLive, context));
        } else if (const auto* record = dynamic_cast<const Xrecord*>(&object)) {
            if (isLive(id))
                out.push_back(writeRecord(*record, context));
        } else if (isKeptObject(object) && isLive(id)) {
            out.push_back(writeKeptObject(object, context));
        }
    }
    return out;
}

} // namespace host::dxf
