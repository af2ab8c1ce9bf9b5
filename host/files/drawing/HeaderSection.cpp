/*
 * Reads the HEADER section into kept data and writes it back. While reading, model space's origin
 * is set from $INSBASE; $CLAYER is applied later, once the layers exist. versionToWrite and
 * codePageToWrite choose the version and code page to write. writeHeader computes the five
 * variables in kHostVariables from the database and the write context instead of copying them, and
 * copies every other kept variable back in its original order.
 */
#include "host/files/drawing/HeaderSection.h"

#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/TagBuilder.h"

#include <array>

namespace host::dxf {

namespace {

constexpr std::string_view kVersion = "$ACADVER";
constexpr std::string_view kCodePage = "$DWGCODEPAGE";
constexpr std::string_view kHandleSeed = "$HANDSEED";
constexpr std::string_view kCurrentLayer = "$CLAYER";
constexpr std::string_view kInsertionBase = "$INSBASE";
// The position in this array is the index into writeHeader's written flags, and writeHeader marks
// index 0 as the version, so $ACADVER must stay first.
constexpr std::array<std::string_view, 5> kHostVariables = {kVersion, kCodePage, kHandleSeed, kCurrentLayer,
                                                            kInsertionBase};
constexpr std::string_view kDefaultVersion = "AC1027";
constexpr std::string_view kDefaultCodePage = "ANSI_936";

// Returns the first variable of that name across all kept header parts, or null when there is none
// (for example, in a drawing that was not read from a file).
const DxfObject* keptVariable(const Database& database, std::string_view name)
{
    for (const KeptDxf* header : keptParts(database, KeptRole::Header))
        for (const DxfObject& variable : header->objects())
            if (variable.type == name)
                return &variable;
    return nullptr;
}

// Returns an empty view when the variable is missing or has no groups, which the callers treat as
// "use the default".
std::string_view firstValue(const DxfObject* variable)
{
    return variable && !variable->tags.empty() ? variable->tags.front().value : std::string_view();
}

// A coordinate with no group keeps Point3d's default. When a code is given twice, the last one
// wins.
Point3d pointOf(const std::vector<Tag>& values)
{
    Point3d p;
    for (const Tag& t : values) {
        if (t.code == 10)
            p.x = t.asReal();
        else if (t.code == 20)
            p.y = t.asReal();
        else if (t.code == 30)
            p.z = t.asReal();
    }
    return p;
}

// The value of a variable the host holds, as the writer writes it.
void hostValue(std::string_view name, WriteContext& context, const std::string& version, const std::string& codePage,
               std::vector<Tag>& out)
{
    // Only the five host variables produce groups; any other name leaves `out` untouched.
    TagBuilder b(context.doc(), out);
    const Database& database = context.database();
    if (name == kVersion)
        b.text(1, version);
    else if (name == kCodePage)
        b.text(3, codePage);
    else if (name == kHandleSeed)
        b.handle(5, context.doc().largestHandle() + 1);
    else if (name == kCurrentLayer)
        b.text(8, context.nameOf(database.currentLayerId()));
    else if (name == kInsertionBase) {
        // Model space's record is dereferenced without a check, so it must exist in the database.
        const auto& model = static_cast<const BlockTableRecord&>(*database.peek(database.modelSpaceId()));
        b.point(10, model.origin().x, model.origin().y, model.origin().z);
    }
}

} // namespace

void readHeader(const DxfSection& header, ReadContext& context)
{
    std::vector<DxfObject> variables;
    variables.reserve(header.variables.size());
    for (const HeaderVariable& v : header.variables) {
        DxfObject variable;
        variable.type = v.name;
        variable.line = v.line;
        variable.tags = v.values;
        variables.push_back(std::move(variable));
        // If model space cannot be opened, its origin keeps its old value, but the variable is
        // still kept.
        if (v.name == kInsertionBase) {
            ObjectPtr<BlockTableRecord> model;
            Database& database = context.database();
            if (database.openObject(model, database.modelSpaceId(), OpenMode::Write) == ErrorStatus::eOk)
                model->setOrigin(pointOf(v.values));
        }
    }
    // Host variables are kept too, so that writeHeader can put their fresh values back in the
    // place where the file had them.
    keepPart(context.database(), "HEADER", KeptRole::Header, variables);
}

// Reads $CLAYER from the document rather than from the kept data. If the layer is unknown, a note
// is added with the group's line and the current layer is left as it was.
void applyCurrentLayer(const DxfDocument& doc, ReadContext& context)
{
    const HeaderVariable* layer = doc.headerVariable(kCurrentLayer);
    if (!layer || layer->values.empty())
        return;
    const Tag& name = layer->values.front();
    Database& database = context.database();
    ObjectId id;
    const auto& table = static_cast<const SymbolTable&>(*database.peek(database.layerTableId()));
    if (table.getAt(std::string(name.value), id) == ErrorStatus::eOk)
        database.setCurrentLayerId(id);
    else
        context.notes().add(name.line, "the current layer \"" + std::string(name.value) +
                                           "\" is not in the LAYER table; layer 0 is current");
}

// Examples: with nothing asked, a read "AC1012" gives AC1015, while "AC1018" or "AC1032" gives
// AC1027. An asked "AC1018" throws.
std::string versionToWrite(const Database& database, const std::string& asked)
{
    if (!asked.empty()) {
        if (asked != "AC1015" && asked != "AC1027")
            throw DxfError(0, "drawings are written as AC1015 or AC1027, not " + asked);
        return asked;
    }
    const std::string_view read = firstValue(keptVariable(database, kVersion));
    if (read.empty())
        return std::string(kDefaultVersion);
    // Versions sort as their names do: AC1009 ... AC1015 ... AC1027 ... AC1032.
    return read <= "AC1015" ? "AC1015" : std::string(kDefaultVersion);
}

// An asked code page is returned as given, with no check.
std::string codePageToWrite(const Database& database, const std::string& asked)
{
    if (!asked.empty())
        return asked;
    const std::string_view read = firstValue(keptVariable(database, kCodePage));
    return std::string(read.empty() ? kDefaultCodePage : read);
}

void writeHeader(WriteContext& context, const std::string& version, const std::string& codePage)
{
    DxfSection& header = context.doc().sectionOrNew("HEADER");
    // Flags indexed like kHostVariables; each one is set once that variable has been written.
    std::array<bool, kHostVariables.size()> written{};
    auto add = [&](std::string_view name) -> std::vector<Tag>& {
        header.variables.push_back({context.doc().keep(name), 0, {}});
        return header.variables.back().values;
    };
    // The version comes first: readers decide how to read the rest by it.
    hostValue(kVersion, context, version, codePage, add(kVersion));
    // Setting this flag means a kept $ACADVER is skipped below, so the version appears only once,
    // at the start.
    written[0] = true;
    for (const KeptDxf* kept : keptParts(context.database(), KeptRole::Header)) {
        for (const DxfObject& variable : kept->objects()) {
            std::size_t host = 0;
            while (host < kHostVariables.size() && kHostVariables[host] != variable.type)
                ++host;
            if (host < kHostVariables.size()) {
                // A host variable that the kept header gives more than once is written only at its
                // first place; later copies are dropped.
                if (!written[host])
                    hostValue(variable.type, context, version, codePage, add(variable.type));
                written[host] = true;
                continue;
            }
            std::vector<Tag>& values = add(variable.type);
            for (const Tag& t : variable.tags)
                values.push_back({t.code, 0, context.doc().keep(t.value)});
        }
    }
    // Host variables that the kept header lacked, such as in a new drawing, are appended at the
    // end.
    for (std::size_t i = 0; i < kHostVariables.size(); ++i)
        if (!written[i])
            hostValue(kHostVariables[i], context, version, codePage, add(kHostVariables[i]));
}

} // namespace host::dxf
