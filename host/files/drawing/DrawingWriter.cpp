// Writing a database as a DXF drawing: the header, the tables (the host's through their codecs, the kept ones as
// they were), the blocks, the entities of the layouts and the objects. A drawing that never came from a file gets
// the viewport and dimension style tables, layouts and named-object dictionary that other programs need.
#include "host/database/Dictionary.h"
#include "host/files/drawing/BlockSection.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/drawing/HeaderSection.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/drawing/ObjectsSection.h"
#include "host/files/drawing/TableSection.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/MinimalDrawing.h"
#include "host/files/dxf/ValueFormat.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <unordered_map>

namespace host::dxf {

namespace {

// Key of the layouts in the named-object dictionary; without it the drawing gets the minimal
// drawing's layouts and objects.
constexpr const char* kLayoutsKey = "ACAD_LAYOUT";

// The tables in the order of files.
constexpr std::array<std::string_view, 9> kTableOrder = {"VPORT", "LTYPE", "LAYER",    "STYLE",       "VIEW",
                                                         "UCS",   "APPID", "DIMSTYLE", "BLOCK_RECORD"};

// The name (group 2) of a kept table, taken from its head; empty when the head has none. The
// reader keeps a table as head, entries and end, so front() always exists.
std::string_view nameOfKeptTable(const KeptDxf& table)
{
    const Tag* name = table.objects().front().commonTag(2);
    return name ? name->value : std::string_view();
}

// Parts are head, entries, end in that order; e.g. a list of two parts gives a table with no
// entries, and a list of five gives three.
DxfTable copyTable(const std::vector<DxfObject>& parts, DxfDocument& doc)
{
    DxfTable table;
    table.head = copyForDocument(parts.front(), doc);
    for (std::size_t i = 1; i + 1 < parts.size(); ++i)
        table.entries.push_back(copyForDocument(parts[i], doc));
    table.end = copyForDocument(parts.back(), doc);
    return table;
}

// The same copy for a table of another document (the minimal drawing), each object copied into
// doc.
DxfTable copyTable(const DxfTable& from, DxfDocument& doc)
{
    DxfTable table;
    table.head = copyForDocument(from.head, doc);
    for (const DxfObject& entry : from.entries)
        table.entries.push_back(copyForDocument(entry, doc));
    table.end = copyForDocument(from.end, doc);
    return table;
}

// The parts of a minimal drawing that a drawing without them from a file gets: handles above the database's, the
// layouts naming the database's layout blocks.
struct Furniture {
    // The minimal drawing, its handles starting above the largest handle the output had when it
    // was built.
    DxfDocument doc;
    std::unordered_map<std::uint64_t, std::uint64_t> layoutOfRecord; // our record's handle -> its layout

    // The output's largest handle is raised to the minimal drawing's, so later new handles cannot
    // collide with it. Its model and paper space block records are mapped to the database's
    // blocks, and the layout each record names (340) becomes the layout of that block.
    Furniture(WriteContext& context, const std::string& version, const std::string& codePage)
        : doc(newDrawing(version, codePage, context.doc().largestHandle()))
    {
        context.doc().noteHandle(doc.largestHandle());
        const Database& database = context.database();
        std::unordered_map<std::uint64_t, std::uint64_t> ours;
        for (const auto& [name, id] :
             {std::pair{"*Model_Space", database.modelSpaceId()}, std::pair{"*Paper_Space", database.paperSpaceId()}}) {
            const std::uint64_t record = tableEntryHandle(doc, "BLOCK_RECORD", name);
            ours[record] = context.handleOf(id);
            for (const DxfObject& entry : doc.table("BLOCK_RECORD")->entries)
                if (entry.handle() == record)
                    context.setLayoutOf(id, entry.all().find(340)->asHandle());
        }
        // Handle references in its objects to one of its two block records are rewritten to the
        // database's block handles, so its layouts point at the database's spaces; group 5, each
        // object's own handle, stays.
        char buffer[32];
        for (DxfObject& object : doc.section("OBJECTS")->objects)
            for (Tag& t : object.tags)
                if (t.code != 5 && valueType(t.code) == ValueType::Handle)
                    if (const auto found = ours.find(t.asHandle()); found != ours.end())
                        t.value = doc.keep(formatHandle(found->second, buffer));
    }
};

// Tables go in file order: the host's own through their codec, else a kept table of that name,
// else the minimal drawing's when there is furniture; without furniture a table with none of these
// is left out.
void writeTables(WriteContext& context, const Furniture* furniture)
{
    const Database& database = context.database();
    DxfSection& section = context.doc().sectionOrNew("TABLES");
    const std::vector<const KeptDxf*> kept = keptParts(database, KeptRole::Table);
    auto keptNamed = [&](std::string_view name) -> const KeptDxf* {
        for (const KeptDxf* table : kept)
            if (nameOfKeptTable(*table) == name)
                return table;
        return nullptr;
    };
    for (std::string_view name : kTableOrder) {
        if (const TableCodec* codec = tableCodec(name))
            section.tables.push_back(writeSymbolTable(*codec, context));
        else if (const KeptDxf* table = keptNamed(name))
            section.tables.push_back(copyTable(table->objects(), context.doc()));
        else if (furniture)
            section.tables.push_back(copyTable(*furniture->doc.table(name), context.doc()));
    }
    // Kept tables with names outside the nine standard ones follow, in their kept order.
    for (const KeptDxf* table : kept)
        if (std::find(kTableOrder.begin(), kTableOrder.end(), nameOfKeptTable(*table)) == kTableOrder.end())
            section.tables.push_back(copyTable(table->objects(), context.doc()));
}

// True when the named-object dictionary lacks the layouts, as in a drawing that never came from a file.
bool lacksLayouts(const Database& database)
{
    // A missing root, or one that is not a Dictionary, counts as lacking the layouts.
    const auto* root = dynamic_cast<const Dictionary*>(database.peek(database.namedObjectsDictionaryId()));
    return root == nullptr || !root->has(kLayoutsKey);
}

// Furniture is needed when the layouts are missing or no kept VPORT or DIMSTYLE table exists; e.g.
// a file read with layouts and both tables needs none.
bool needsFurniture(const Database& database)
{
    if (lacksLayouts(database))
        return true;
    for (std::string_view name : {"VPORT", "DIMSTYLE"}) {
        bool found = false;
        for (const KeptDxf* table : keptParts(database, KeptRole::Table))
            found = found || nameOfKeptTable(*table) == name;
        if (!found)
            return true;
    }
    return false;
}

// The minimal drawing's objects beside the database's: its named-object dictionary and groups' dictionary are the
// database's own (references to them are turned to the database's), the other entries of its named-object
// dictionary go into the database's.
std::vector<DxfObject> furnitureObjects(const Furniture& furniture, WriteContext& context, ExtraEntries& extra)
{
    const Database& database = context.database();
    const std::vector<DxfObject>& objects = furniture.doc.section("OBJECTS")->objects;
    // The first object of the minimal drawing's OBJECTS is taken as its named-object dictionary.
    const DxfObject& root = objects.front();
    // Maps the minimal drawing's handles to the database's: its root to the database's root, and
    // below each entry the database already has by name.
    std::unordered_map<std::uint64_t, std::uint64_t> ours{
        {root.handle(), context.handleOf(database.namedObjectsDictionaryId())}};
    const TagSpan entries = root.subclass("AcDbDictionary");
    // Entries are a name (3) followed by the entry's handle in the next tag; t + 1 < end keeps
    // t[1] inside the span.
    for (const Tag* t = entries.begin(); t + 1 < entries.end(); ++t) {
        if (t->code != 3)
            continue;
        const std::uint64_t handle = t[1].asHandle();
        ObjectId existing;
        const auto* named = static_cast<const Dictionary*>(database.peek(database.namedObjectsDictionaryId()));
        if (named->getAt(std::string(t->value), existing) == ErrorStatus::eOk)
            ours[handle] = context.handleOf(existing);
        else
            extra.emplace_back(std::string(t->value), handle);
    }
    std::vector<DxfObject> out;
    char buffer[32];
    for (const DxfObject& object : objects) {
        // Objects mapped to the database's own are not written; references to them in the
        // remaining objects are redirected below.
        if (ours.count(object.handle()) != 0)
            continue;
        DxfObject copy = copyForDocument(object, context.doc());
        for (Tag& t : copy.tags)
            if (t.code != 5 && valueType(t.code) == ValueType::Handle)
                if (const auto found = ours.find(t.asHandle()); found != ours.end())
                    t.value = context.doc().keep(formatHandle(found->second, buffer));
        copy.index();
        out.push_back(std::move(copy));
    }
    return out;
}

} // namespace

DxfDocument drawingDocument(const Database& database, const WriteOptions& options)
{
    DxfDocument doc;
    WriteContext context(doc, database);
    // Empty options fall back to the version and code page the drawing came with, as WriteOptions
    // describes.
    const std::string version = versionToWrite(database, options.version);
    const std::string codePage = codePageToWrite(database, options.codePage);
    writeHeader(context, version, codePage);
    // CLASSES is created even when nothing was kept; kept class objects are copied in their order.
    DxfSection& classes = doc.sectionOrNew("CLASSES");
    for (const KeptDxf* kept : keptParts(database, KeptRole::Classes))
        for (const DxfObject& o : kept->objects())
            classes.objects.push_back(copyForDocument(o, doc));
    std::optional<Furniture> furniture;
    // Furniture is built after the header and before the tables, so its handles start above the
    // header's and its tables can fill the gaps.
    if (needsFurniture(database))
        furniture.emplace(context, version, codePage);
    writeTables(context, furniture ? &*furniture : nullptr);
    doc.sectionOrNew("BLOCKS").blocks = writeBlocks(context);
    doc.sectionOrNew("ENTITIES").objects = writeLayoutEntities(context);
    ExtraEntries extra;
    std::vector<DxfObject> objectsBeside;
    // Furniture may exist only for a missing VPORT or DIMSTYLE; its objects are added only when
    // the layouts are missing as well.
    if (furniture && lacksLayouts(database))
        objectsBeside = furnitureObjects(*furniture, context, extra);
    std::vector<DxfObject>& objects = doc.sectionOrNew("OBJECTS").objects;
    // The database's objects come first, the minimal drawing's after them.
    objects = writeObjects(context, extra);
    for (DxfObject& o : objectsBeside)
        objects.push_back(std::move(o));
    // Each kept unknown section is rebuilt from its raw tags, their values copied into doc.
    for (const KeptDxf* kept : keptParts(database, KeptRole::Section)) {
        const DxfObject& part = kept->objects().front();
        DxfSection& section = doc.sectionOrNew(part.type);
        for (const Tag& t : part.tags)
            section.rawTags.push_back({t.code, t.line, doc.keep(t.value)});
    }
    return doc;
}

void writeDrawingFile(const Database& database, const std::string& path, const WriteOptions& options)
{
    DxfDocument doc = drawingDocument(database, options);
    // exists and copy_file report through error instead of throwing; a failed copy throws before
    // anything is written.
    std::error_code error;
    if (options.keepBackup && std::filesystem::exists(path, error)) {
        // e.g. plan.dxf is copied to plan.bak, replacing an older backup.
        const std::filesystem::path backup = std::filesystem::path(path).replace_extension(".bak");
        std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            throw DxfError(0, "cannot keep a backup of " + path + " as " + backup.string() + ": " + error.message());
    }
    writeDxfFile(doc, path);
}

} // namespace host::dxf
