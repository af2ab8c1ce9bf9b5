/*
 * Turns the module's selection requests into calls on the host's selection sets. A filter list is
 * built from SelectionFilterSpec, with every name quoted so that it matches literally. The host's
 * select or selectByPoints then runs with a mode text, and collect turns the resulting set's
 * entity names into object ids of the working database before freeing the set. Lists are held by
 * List, which frees them with host::freeList when they go out of scope, so each filter lives only
 * for its select call.
 */
#include "terrain/core/HostCallsSelection.h"

#include "host/application/Application.h"
#include "terrain/core/ModuleConstants.h"

#include <memory>

namespace terrain::detail {

namespace {

constexpr int kExtendedDataStart = -3;
constexpr int kApplicationCode = 1001;
constexpr int kLayerCode = 8;

struct ListDeleter {
    // freeList is handed the head and frees the chain from there.
    void operator()(host::ResultBuffer* list) const { host::freeList(list); }
};
using List = std::unique_ptr<host::ResultBuffer, ListDeleter>;

// Appends one element to a list built so far.
void append(List& list, host::ResultBuffer* element)
{
    // An empty list takes the element as its head. Later elements are linked at the tail, so they
    // stay in the order they were appended.
    if (!list) {
        list.reset(element);
        return;
    }
    host::ResultBuffer* last = list.get();
    while (last->next != nullptr)
        last = last->next;
    last->next = element;
}

// The host reads filter texts as wildcard patterns, but the services name one layer, type or application: every
// character a pattern reads otherwise is quoted, so that a layer called "A#1" finds its own entities (unquoted, "#"
// takes any digit and misses "#" itself) and one called "A*" not those of "AB".
std::string exactName(const std::string& name)
{
    std::string quoted;
    for (char c : name) {
        // A backquote is itself in the set, so "A#1" becomes "A`#1" and "`" becomes "``".
        if (std::string("*?#@.~[]`,").find(c) != std::string::npos)
            quoted += '`';
        quoted += c;
    }
    return quoted;
}

List filterList(const SelectionFilterSpec& spec)
{
    // Only the fields that are set add elements. An empty spec leaves the list null, and that null
    // is what the select calls receive.
    List list;
    if (spec.type)
        append(list, host::buildList(host::kind::kDxf0, exactName(*spec.type).c_str(), 0));
    if (spec.layer)
        append(list, host::buildList(kLayerCode, exactName(*spec.layer).c_str(), 0));
    if (spec.application)
        append(list, host::buildList(kExtendedDataStart, kApplicationCode, exactName(*spec.application).c_str(), 0));
    return list;
}

// The ids of the set, which is freed.
Selection collect(int status, const host::SelectionSetName& set)
{
    Selection selection;
    selection.status = status;
    host::SelectionSets& sets = host::application().selectionSets();
    long count = 0;
    // The length is asked for only when the selection answered kNormal. Otherwise the ids stay
    // empty but the host's status is still reported.
    if (status == host::rt::kNormal && sets.length(set, count) == host::rt::kNormal) {
        const host::Database& database = host::application().workingDatabase();
        for (long i = 0; i < count; ++i) {
            host::EntityName name;
            host::ObjectId id;
            // Names that do not resolve, or resolve to a null id, are skipped, so ids can be fewer
            // than count.
            if (sets.name(set, i, name) == host::rt::kNormal &&
                host::idFromName(database, name, id) == host::ErrorStatus::eOk && !id.isNull())
                selection.ids.push_back(id);
        }
    }
    // The set is freed on every path, whatever the select answered.
    sets.free(set);
    return selection;
}

} // namespace

Selection selectArea(const std::string& mode, const Point3& first, const Point3& second,
                     const SelectionFilterSpec& filter)
{
    const host::Point3d a = toHost(first), b = toHost(second);
    host::SelectionSetName set;
    const int status = host::application().selectionSets().select(mode.c_str(), &a, &b, filterList(filter).get(), set);
    return collect(status, set);
}

Selection selectPolygon(const std::string& mode, const std::vector<Point3>& points, const SelectionFilterSpec& filter)
{
    List list;
    for (const Point3& p : points) {
        // Each point goes to the host as a plan point: its z is replaced by 0.
        const double plan[3] = {p.x, p.y, 0.0};
        append(list, host::buildList(host::kind::kPoint, plan, 0));
    }
    host::SelectionSetName set;
    const int status =
        host::application().selectionSets().selectByPoints(mode.c_str(), list.get(), filterList(filter).get(), set);
    return collect(status, set);
}

Selection selectWithoutPoints(const std::string& mode, const SelectionFilterSpec& filter)
{
    host::SelectionSetName set;
    const int status =
        host::application().selectionSets().select(mode.c_str(), nullptr, nullptr, filterList(filter).get(), set);
    return collect(status, set);
}

Selection selectByUser(const SelectionFilterSpec& filter)
{
    host::SelectionSetName set;
    // A null mode with no points leaves the picking to the user.
    const int status =
        host::application().selectionSets().select(nullptr, nullptr, nullptr, filterList(filter).get(), set);
    return collect(status, set);
}

Selection selectAround(const Point3& centre, double halfSize)
{
    // Corners are made in the plane z = 0 and no filter is used. For example, centre (10, 20) with
    // halfSize 2 gives corners (8, 18, 0) and (12, 22, 0).
    return selectArea(kAreaMode, Point3(centre.x - halfSize, centre.y - halfSize, 0.0),
                      Point3(centre.x + halfSize, centre.y + halfSize, 0.0));
}

host::SelectionSetName selectionSetOf(const Drawing& drawing, const std::vector<EntityId>& ids)
{
    host::SelectionSets& sets = host::application().selectionSets();
    host::SelectionSetName set;
    // The set starts null and is passed to add both as the set to extend and as the result. Ids
    // without an entity name are skipped, so the set stays null when none has one.
    for (EntityId id : ids) {
        host::EntityName name;
        if (host::nameFromId(drawing.database(), id, name) == host::ErrorStatus::eOk)
            sets.add(name, set, set);
    }
    return set;
}

void freeSelectionSet(const host::SelectionSetName& set) { host::application().selectionSets().free(set); }

} // namespace terrain::detail
