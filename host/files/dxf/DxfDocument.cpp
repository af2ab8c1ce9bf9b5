#include "host/files/dxf/DxfDocument.h"

#include <array>

namespace host::dxf {

namespace {

constexpr std::array<std::string_view, 7> kSectionOrder = {"HEADER",   "CLASSES", "TABLES",        "BLOCKS",
                                                           "ENTITIES", "OBJECTS", "THUMBNAILIMAGE"};

std::size_t rank(std::string_view name)
{
    for (std::size_t i = 0; i < kSectionOrder.size(); ++i)
        if (kSectionOrder[i] == name)
            return i;
    return kSectionOrder.size();
}

template <typename Document>
auto findSection(Document& doc, std::string_view name) -> decltype(&doc.sections.front())
{
    for (auto& s : doc.sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

template <typename Document>
auto findTable(Document& doc, std::string_view name) -> decltype(&doc.section("")->tables.front())
{
    auto* tables = doc.section("TABLES");
    if (!tables)
        return nullptr;
    for (auto& t : tables->tables)
        if (t.name() == name)
            return &t;
    return nullptr;
}

std::string_view firstValue(const HeaderVariable* v, std::string_view fallback)
{
    return v && !v->values.empty() ? v->values.front().value : fallback;
}

} // namespace

std::string_view DxfTable::name() const
{
    const Tag* t = head.commonTag(2);
    return t ? t->value : std::string_view();
}

SectionKind sectionKindOf(std::string_view name)
{
    constexpr SectionKind kinds[] = {SectionKind::Header, SectionKind::Classes,  SectionKind::Tables,
                                     SectionKind::Blocks, SectionKind::Entities, SectionKind::Objects};
    const std::size_t at = rank(name);
    return at < std::size(kinds) ? kinds[at] : SectionKind::Other;
}

DxfSection* DxfDocument::section(std::string_view name) { return findSection(*this, name); }
const DxfSection* DxfDocument::section(std::string_view name) const { return findSection(*this, name); }

DxfSection& DxfDocument::sectionOrNew(std::string_view name)
{
    if (DxfSection* s = section(name))
        return *s;
    auto at = sections.begin();
    while (at != sections.end() && rank(at->name) <= rank(name))
        ++at;
    DxfSection created;
    created.name = keep(name);
    created.kind = sectionKindOf(name);
    return *sections.insert(at, std::move(created));
}

const HeaderVariable* DxfDocument::headerVariable(std::string_view name) const
{
    const DxfSection* header = section("HEADER");
    if (!header)
        return nullptr;
    for (const HeaderVariable& v : header->variables)
        if (v.name == name)
            return &v;
    return nullptr;
}

std::vector<Tag>& DxfDocument::resetHeaderVariable(std::string_view name)
{
    DxfSection& header = sectionOrNew("HEADER");
    for (HeaderVariable& v : header.variables) {
        if (v.name == name) {
            v.values.clear();
            return v.values;
        }
    }
    header.variables.push_back({keep(name), 0, {}});
    return header.variables.back().values;
}

std::string_view DxfDocument::version() const { return firstValue(headerVariable("$ACADVER"), "AC1009"); }
std::string_view DxfDocument::dwgCodePage() const { return firstValue(headerVariable("$DWGCODEPAGE"), "ANSI_1252"); }

const DxfTable* DxfDocument::table(std::string_view name) const { return findTable(*this, name); }
DxfTable* DxfDocument::table(std::string_view name) { return findTable(*this, name); }

} // namespace host::dxf
