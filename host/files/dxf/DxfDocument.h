#pragma once
// The generic structure of a DXF file: its sections in file order, each kept in the shape of its kind. Texts
// are UTF-8 (decoded on reading, encoded on writing); every tag views text owned by the document, so objects
// and tags must not outlive it. A document can be moved, not copied.

#include "host/files/dxf/DxfObject.h"
#include "host/files/dxf/TextArena.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::dxf {

// A header variable: "9 $NAME" and its value tags (one, or 10/20/30 for a point).
struct HeaderVariable {
    std::string_view name;
    std::uint32_t line = 0;
    std::vector<Tag> values;
};

// A table of the TABLES section: its TABLE object (name in group 2), its entries and its ENDTAB.
struct DxfTable {
    DxfObject head;
    std::vector<DxfObject> entries;
    DxfObject end;

    std::string_view name() const;
};

// A block of the BLOCKS section: BLOCK, its entities, ENDBLK.
struct DxfBlock {
    DxfObject begin;
    std::vector<DxfObject> entities;
    DxfObject end;
};

enum class SectionKind { Header, Classes, Tables, Blocks, Entities, Objects, Other };

SectionKind sectionKindOf(std::string_view name);

// One section; only the member of its kind is filled: variables (HEADER), objects (CLASSES, ENTITIES,
// OBJECTS), tables (TABLES), blocks (BLOCKS) or rawTags (THUMBNAILIMAGE and sections this layer does not know,
// kept whole).
struct DxfSection {
    std::string_view name;
    SectionKind kind = SectionKind::Other;
    std::uint32_t line = 0;
    std::vector<HeaderVariable> variables;
    std::vector<DxfObject> objects;
    std::vector<DxfTable> tables;
    std::vector<DxfBlock> blocks;
    std::vector<Tag> rawTags;
};

class DxfDocument {
public:
    DxfDocument() = default;
    DxfDocument(DxfDocument&&) = default;
    DxfDocument& operator=(DxfDocument&&) = default;

    std::vector<DxfSection> sections;
    // Comments (999) before the first section.
    std::vector<Tag> comments;
    // What the reader decided or left out, for the user: a skipped section, a text in another encoding.
    std::vector<std::string> notes;

    DxfSection* section(std::string_view name);
    const DxfSection* section(std::string_view name) const;
    // The section of that name, appended (in the canonical order of sections) when missing.
    DxfSection& sectionOrNew(std::string_view name);

    const HeaderVariable* headerVariable(std::string_view name) const;
    // The values of a variable of the HEADER section, emptied for the caller to fill (a TagBuilder does);
    // the variable (and the section) is appended when missing.
    std::vector<Tag>& resetHeaderVariable(std::string_view name);
    // $ACADVER, or "AC1009" (the version of files without one).
    std::string_view version() const;
    // $DWGCODEPAGE, or "ANSI_1252".
    std::string_view dwgCodePage() const;

    const DxfTable* table(std::string_view name) const;
    DxfTable* table(std::string_view name);

    // A lasting copy of a text for the document's tags.
    std::string_view keep(std::string_view text) { return arena_.keep(text); }
    TextArena& arena() { return arena_; }

    // A handle no object of the document has: one above the largest seen or given so far.
    std::uint64_t newHandle() { return ++lastHandle_; }
    // Makes newHandle() stay above `handle`.
    void noteHandle(std::uint64_t handle)
    {
        if (handle > lastHandle_)
            lastHandle_ = handle;
    }
    std::uint64_t largestHandle() const { return lastHandle_; }

private:
    TextArena arena_;
    std::uint64_t lastHandle_ = 0;
};

} // namespace host::dxf
