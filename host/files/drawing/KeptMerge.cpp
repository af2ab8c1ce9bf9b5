/*
 * Puts the groups kept from a file back into a DXF object the writer built. The kept object of the
 * same type and the built object are both split into a common part, subclasses numbered by
 * occurrence, and extended data. Kept groups that the built parts lack are assigned to positions
 * before built tags, and one pass copies everything into a new list with the texts moved into the
 * document. Exact values are then applied and the object is indexed again.
 */
#include "host/files/drawing/KeptMerge.h"

#include "host/files/drawing/KeptDxf.h"

#include <algorithm>

namespace host::dxf {

namespace {

constexpr int kSubclassMarker = 100;
constexpr int kAppGroupMarker = 102;

bool opensAppGroup(const Tag& t) { return t.code == kAppGroupMarker && t.value.size() > 1 && t.value.front() == '{'; }

// The kept tags of one part of the object, in order.
struct KeptPart {
    std::string_view subclass; // "" for the common part
    int occurrence = 0;
    std::vector<Tag> tags;
};

struct KeptParts {
    std::vector<KeptPart> parts; // common part first
    std::vector<Tag> xdata;
};

// From the first group of code 1000 or above, every tag is extended data, even one with a lower
// code. Example: markers AcDbEntity, AcDbText, AcDbText give the parts ("",0), (AcDbEntity,0),
// (AcDbText,0) and (AcDbText,1).
KeptParts split(const DxfObject& kept)
{
    KeptParts out;
    out.parts.push_back({});
    std::vector<std::pair<std::string_view, int>> seen;
    for (const Tag& t : kept.all()) {
        if (!out.xdata.empty() || t.code >= 1000) {
            out.xdata.push_back(t);
            continue;
        }
        if (t.code == kSubclassMarker) {
            // Kept parts name subclasses in file order, so the n-th marker of a name is its n-th occurrence.
            int occurrence = 0;
            for (const auto& [name, count] : seen)
                if (name == t.value)
                    occurrence = count;
            auto at = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == t.value; });
            if (at == seen.end())
                seen.emplace_back(t.value, 1);
            else
                ++at->second;
            out.parts.push_back({t.value, occurrence, {}});
            continue;
        }
        out.parts.back().tags.push_back(t);
    }
    return out;
}

// Where each part of the built object ends, and which codes it has.
struct BuiltPart {
    std::string_view subclass;
    int occurrence = 0;
    std::size_t end = 0; // index after its last tag
    std::vector<int> codes;
    std::vector<std::string_view> appGroups;
};

// xdataStart is the index of the first group of 1000 or above, or the tag count when there is
// none. A part's end starts just after its marker, so a subclass without tags of its own still has
// a place for kept groups.
std::vector<BuiltPart> partsOf(const DxfObject& built, std::size_t& xdataStart)
{
    std::vector<BuiltPart> parts(1);
    xdataStart = built.tags.size();
    for (std::size_t i = 0; i < built.tags.size(); ++i) {
        const Tag& t = built.tags[i];
        if (t.code >= 1000) {
            xdataStart = i;
            break;
        }
        if (t.code == kSubclassMarker) {
            int occurrence = 0;
            for (const BuiltPart& p : parts)
                occurrence += p.subclass == t.value;
            parts.push_back({t.value, occurrence, i + 1, {}, {}});
            continue;
        }
        if (opensAppGroup(t))
            parts.back().appGroups.push_back(t.value);
        parts.back().codes.push_back(t.code);
        parts.back().end = i + 1;
    }
    return parts;
}

// The kept tags a built part does not have already: an application group by its name, other groups by code.
std::vector<Tag> missingFrom(const BuiltPart& built, const std::vector<Tag>& kept)
{
    // A kept group whose code the built part writes is dropped, so the codec's value wins. An
    // application group is copied whole, through its "102 }" or to the part's end when it never
    // closes, unless the built part already has one of that name.
    std::vector<Tag> out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Tag& t = kept[i];
        if (opensAppGroup(t)) {
            std::size_t close = i + 1;
            while (close < kept.size() && !(kept[close].code == kAppGroupMarker && kept[close].value == "}"))
                ++close;
            const bool written =
                std::find(built.appGroups.begin(), built.appGroups.end(), t.value) != built.appGroups.end();
            if (!written)
                out.insert(out.end(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                           kept.begin() + static_cast<std::ptrdiff_t>(std::min(close + 1, kept.size())));
            i = close;
            continue;
        }
        if (std::find(built.codes.begin(), built.codes.end(), t.code) == built.codes.end())
            out.push_back(t);
    }
    return out;
}

// The position just after the common part's 5 or 105; it is 0, the very start, when the common
// part has neither.
std::size_t afterHandle(const DxfObject& built)
{
    for (std::size_t i = 0; i < built.tags.size() && built.tags[i].code != kSubclassMarker; ++i)
        if (built.tags[i].code == 5 || built.tags[i].code == 105)
            return i + 1;
    return 0;
}

// occurrence stays -1 until the first marker of the wanted subclass, and the common part is
// whatever precedes any marker. Only the first tag still carrying the writer's text changes, so a
// value the host has changed goes out as the host holds it. erase invalidates the iterator, which
// is why the function returns at once.
void applyExact(DxfObject& built, const ExactValue& exact, DxfDocument& doc)
{
    int occurrence = -1;
    std::string_view subclass;
    for (auto it = built.tags.begin(); it != built.tags.end(); ++it) {
        Tag& t = *it;
        if (t.code == kSubclassMarker) {
            subclass = t.value;
            if (subclass == exact.subclass)
                ++occurrence;
            continue;
        }
        const bool inPart = exact.subclass.empty() ? occurrence == -1 && subclass.empty()
                                                   : subclass == exact.subclass && occurrence == exact.occurrence;
        if (inPart && t.code == exact.code && t.value == exact.written) {
            if (exact.absent)
                built.tags.erase(it);
            else
                t.value = doc.keep(exact.file);
            return;
        }
    }
}

} // namespace

void mergeKept(DxfObject& built, const KeptData* kept, DxfDocument& doc)
{
    const auto* dxf = dynamic_cast<const KeptDxf*>(kept);
    if (!dxf || dxf->role() != KeptRole::Groups)
        return;
    // When several kept objects share the built type, the last one is used.
    const DxfObject* mine = nullptr;
    for (const DxfObject& o : dxf->objects())
        if (o.type == built.type)
            mine = &o;
    if (mine) {
        const KeptParts keptParts = split(*mine);
        std::size_t xdataStart = 0;
        const std::vector<BuiltPart> builtParts = partsOf(built, xdataStart);
        // What goes before the built tag of each position (the last position: after every tag), in order.
        std::vector<std::vector<Tag>> before(built.tags.size() + 1);
        std::vector<Tag> newSubclasses;
        // The common part always finds its match, since partsOf starts with one. A subclass the
        // built object lacks is gathered whole, its marker first.
        for (const KeptPart& part : keptParts.parts) {
            const auto at = std::find_if(builtParts.begin(), builtParts.end(), [&](const BuiltPart& b) {
                return b.subclass == part.subclass && b.occurrence == part.occurrence;
            });
            if (at == builtParts.end()) {
                newSubclasses.push_back({kSubclassMarker, 0, part.subclass});
                newSubclasses.insert(newSubclasses.end(), part.tags.begin(), part.tags.end());
                continue;
            }
            const std::vector<Tag> add = missingFrom(*at, part.tags);
            // The common part's kept groups (application groups) go right after the handle, as files have them.
            const std::size_t position = part.subclass.empty() ? afterHandle(built) : at->end;
            // Example: built 5, 100 AcDbEntity, 8, 100 AcDbLine, 10, 20, 30, 11, 21, 31 (size 10)
            // and kept 100 AcDbEntity, 440, 100 AcDbLine, 39. AcDbEntity's end is 3, so 440 goes
            // before the AcDbLine marker; AcDbLine's end is 10, so 39 goes after every tag.
            before[position].insert(before[position].end(), add.begin(), add.end());
        }
        // Subclasses the built object lacks go after its own subclasses and before its extended
        // data. The kept extended data goes after everything, the built extended data included.
        before[xdataStart].insert(before[xdataStart].end(), newSubclasses.begin(), newSubclasses.end());
        before.back().insert(before.back().end(), keptParts.xdata.begin(), keptParts.xdata.end());
        std::vector<Tag> merged;
        merged.reserve(built.tags.size() + mine->tags.size());
        // Round i emits what goes before built tag i and then that tag; the last round emits only
        // what goes at the end.
        for (std::size_t i = 0; i <= built.tags.size(); ++i) {
            for (const Tag& t : before[i])
                merged.push_back({t.code, t.line, doc.keep(t.value)});
            if (i < built.tags.size())
                merged.push_back(built.tags[i]);
        }
        built.tags = std::move(merged);
    }
    for (const ExactValue& exact : dxf->exactValues())
        if (exact.object == built.type)
            applyExact(built, exact, doc);
    built.index();
}

} // namespace host::dxf
