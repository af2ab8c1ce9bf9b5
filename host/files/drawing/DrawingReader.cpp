// Reading a whole drawing into a fresh database: the tables first (linetypes before the layers that name them,
// block records before the blocks), then the blocks, the entities and the objects; what the host does not keep is
// kept as proxies. The handles of the file stay the handles of the drawing.
#include "host/files/drawing/BlockSection.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/drawing/HeaderSection.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/drawing/ObjectsSection.h"
#include "host/files/drawing/TableSection.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfReader.h"

#include <unordered_map>

namespace host::dxf {

namespace {

// Every handle of the file once: a handle given twice would make the file's references ambiguous.
class HandleCheck {
public:
    void add(const DxfObject& object)
    {
        if (const std::uint64_t handle = object.handle()) {
            const auto [at, added] = lines_.emplace(handle, object.line);
            if (!added)
                throw DxfError(object.line,
                               std::string(object.type) + ": the handle " +
                                   std::string(object.commonTag(object.type == "DIMSTYLE" ? 105 : 5)->value) +
                                   " is the handle of the object at line " + std::to_string(at->second) + " too");
            largest_ = std::max(largest_, handle);
        }
        for (const DxfObject& member : object.sequence)
            add(member);
    }

    void add(const DxfDocument& doc)
    {
        for (const DxfSection& s : doc.sections) {
            for (const DxfTable& t : s.tables) {
                add(t.head);
                for (const DxfObject& e : t.entries)
                    add(e);
            }
            for (const DxfBlock& b : s.blocks) {
                add(b.begin);
                for (const DxfObject& e : b.entities)
                    add(e);
                add(b.end);
            }
            for (const DxfObject& o : s.objects)
                add(o);
        }
        largest_ = std::max(largest_, doc.largestHandle());
    }

    std::uint64_t largest() const { return largest_; }
    bool has(std::uint64_t handle) const { return lines_.count(handle) != 0; }

private:
    std::unordered_map<std::uint64_t, std::uint32_t> lines_;
    std::uint64_t largest_ = 0;
};

// The standard objects of a fresh database move above the file's handles, so that the file's can be given.
void clearHandles(Database& database, std::uint64_t largest)
{
    std::uint64_t next = largest;
    for (ObjectId id : database.objectIds())
        database.setHandle(id, ++next);
}

bool hasBlockRecords(std::string_view version) { return version >= "AC1015"; }

} // namespace

DrawingRead readDrawing(const DxfDocument& doc)
{
    auto database = std::make_unique<Database>();
    ReadContext context(*database);
    HandleCheck handles;
    handles.add(doc);
    clearHandles(*database, handles.largest());

    if (const DxfSection* header = doc.section("HEADER"))
        readHeader(*header, context);
    if (const DxfSection* classes = doc.section("CLASSES"))
        keepPart(*database, "CLASSES", KeptRole::Classes, classes->objects);
    if (const DxfSection* tables = doc.section("TABLES")) {
        // Registered applications first: every other object's extended data names them.
        for (const bool applications : {true, false})
            for (const TableCodec& codec : tableCodecs())
                if (const DxfTable* table = doc.table(codec.table); table && (codec.table == "APPID") == applications)
                    readSymbolTable(*table, codec, context);
        for (const DxfTable& table : tables->tables) {
            if (tableCodec(table.name()))
                continue;
            std::vector<DxfObject> parts{table.head};
            parts.insert(parts.end(), table.entries.begin(), table.entries.end());
            parts.push_back(table.end);
            keepPart(*database, "TABLE", KeptRole::Table, parts);
        }
    }
    applyCurrentLayer(doc, context);
    if (const DxfSection* blocks = doc.section("BLOCKS"))
        for (const DxfBlock& block : blocks->blocks)
            readBlock(block, context, hasBlockRecords(doc.version()));
    if (const DxfSection* entities = doc.section("ENTITIES"))
        readEntities(entities->objects, database->modelSpaceId(), context, true);
    if (const DxfSection* objects = doc.section("OBJECTS"))
        readObjects(
            objects->objects, [&handles](std::uint64_t handle) { return handles.has(handle); }, context);
    for (std::uint32_t line : context.unsettledExtensionDictionaries())
        context.notes().add(line, "an extension dictionary (360) that is no dictionary of the file was dropped");
    for (const DxfSection& section : doc.sections) {
        if (section.kind != SectionKind::Other)
            continue;
        DxfObject part;
        part.type = section.name;
        part.line = section.line;
        part.tags = section.rawTags;
        keepPart(*database, "SECTION", KeptRole::Section, {part});
    }
    DrawingRead read{std::move(database), doc.notes};
    for (std::string& note : context.notes().texts())
        read.notes.push_back(std::move(note));
    return read;
}

DrawingRead readDrawingText(std::string text) { return readDrawing(readDxf(std::move(text))); }

DrawingRead readDrawingFile(const std::string& path) { return readDrawing(readDxfFile(path)); }

} // namespace host::dxf
