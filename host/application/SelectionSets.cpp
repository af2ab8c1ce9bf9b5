#include "host/application/SelectionSets.h"

#include "host/application/ListData.h"
#include "host/database/SymbolTable.h"
#include "host/entities/Entity.h"
#include "host/geometry/Tolerance.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr const char* kOppositeCornerPrompt = "Specify opposite corner: ";
constexpr const char* kInvalidSelection = "*Invalid selection*\n";

enum class Mode { Interactive, Window, Crossing, WindowPolygon, CrossingPolygon, Fence, All, Last, Unknown };

Mode modeOf(const char* text)
{
    std::string mode = text != nullptr ? text : "";
    if (!mode.empty() && mode.front() == '_')
        mode.erase(0, 1);
    static const std::pair<const char*, Mode> modes[] = {
        {"", Mode::Interactive},       {"W", Mode::Window}, {"C", Mode::Crossing}, {"WP", Mode::WindowPolygon},
        {"CP", Mode::CrossingPolygon}, {"F", Mode::Fence},  {"X", Mode::All},      {"L", Mode::Last}};
    for (const auto& [name, value] : modes)
        if (mode == name || (!mode.empty() && sameSymbolName(mode, name)))
            return value;
    return Mode::Unknown;
}

// A keyword of the interactive selection: its full name or the letters users type for it.
bool isKeyword(const std::string& typed, const char* full, const char* shortName)
{
    return sameSymbolName(typed, full) || sameSymbolName(typed, shortName);
}

} // namespace

SelectionSets::SelectionSets(UserInput& input, const CoordinateSystems& coordinates, Database* const& database)
    : input_(input), coordinates_(coordinates), database_(database)
{}

Point2d SelectionSets::worldPlan(const Point3d& user) const
{
    return coordinates_.toWorld(user, CoordSpace::User).toPlan();
}

std::vector<ObjectId> SelectionSets::selectArea(bool crossing, const Point3d& first, const Point3d& second,
                                                const SelectionFilter& filter)
{
    const Point3d low(std::min(first.x, second.x), std::min(first.y, second.y), first.z);
    const Point3d high(std::max(first.x, second.x), std::max(first.y, second.y), first.z);
    const std::vector<Point2d> corners = {worldPlan(low), worldPlan({high.x, low.y, low.z}), worldPlan(high),
                                          worldPlan({low.x, high.y, low.z})};
    // A user system turned in the plan turns the window too: it is then a polygon in world coordinates.
    const Vector3d x = coordinates_.ucs().xAxis();
    const bool alongWorld = std::fabs(x.y) <= globalTolerance().equalVector && x.x > 0.0;
    if (alongWorld)
        return selectEntities(*database_, crossing ? SelectionMode::Crossing : SelectionMode::Window,
                              {corners[0], corners[2]}, filter);
    return selectEntities(*database_, crossing ? SelectionMode::CrossingPolygon : SelectionMode::WindowPolygon, corners,
                          filter);
}

int SelectionSets::select(const char* mode, const Point3d* first, const Point3d* second, const ResultBuffer* filter,
                          SelectionSetName& set)
{
    set = SelectionSetName();
    const std::optional<DataList> data = dataFromList(*database_, filter);
    std::optional<SelectionFilter> parsed = data ? SelectionFilter::parse(*data) : std::nullopt;
    if (!parsed)
        return rt::kError;
    std::vector<ObjectId> ids;
    switch (modeOf(mode)) {
    case Mode::Window:
    case Mode::Crossing:
        if (first == nullptr || second == nullptr)
            return rt::kError;
        ids = selectArea(modeOf(mode) == Mode::Crossing, *first, *second, *parsed);
        break;
    case Mode::All:
        ids = selectEntities(*database_, SelectionMode::All, {}, *parsed);
        break;
    case Mode::Last:
        ids = selectEntities(*database_, SelectionMode::Last, {}, *parsed);
        break;
    case Mode::Interactive:
        if (const int status = selectInteractively(*parsed, ids); status != rt::kNormal)
            return status;
        break;
    default:
        return rt::kError;
    }
    return finish(std::move(ids), set);
}

int SelectionSets::selectByPoints(const char* mode, const ResultBuffer* points, const ResultBuffer* filter,
                                  SelectionSetName& set)
{
    set = SelectionSetName();
    const std::optional<DataList> data = dataFromList(*database_, filter);
    std::optional<SelectionFilter> parsed = data ? SelectionFilter::parse(*data) : std::nullopt;
    const Mode chosen = modeOf(mode);
    if (!parsed || (chosen != Mode::WindowPolygon && chosen != Mode::CrossingPolygon && chosen != Mode::Fence))
        return rt::kError;
    std::vector<Point2d> world;
    for (const ResultBuffer* e = points; e != nullptr; e = e->next) {
        if (e->kind != kind::kPoint && e->kind != kind::kPoint3)
            return rt::kError;
        world.push_back(worldPlan({e->value.point[0], e->value.point[1], 0.0}));
    }
    const SelectionMode selection = chosen == Mode::Fence           ? SelectionMode::Fence
                                    : chosen == Mode::WindowPolygon ? SelectionMode::WindowPolygon
                                                                    : SelectionMode::CrossingPolygon;
    return finish(selectEntities(*database_, selection, world, *parsed), set);
}

int SelectionSets::selectInteractively(const SelectionFilter& filter, std::vector<ObjectId>& ids)
{
    bool removing = false;
    auto apply = [&](const std::vector<ObjectId>& found) {
        for (ObjectId id : found) {
            const auto at = std::find(ids.begin(), ids.end(), id);
            if (removing && at != ids.end())
                ids.erase(at);
            else if (!removing && at == ids.end())
                ids.push_back(id);
        }
        input_.report(std::to_string(found.size()) + " found\n");
    };
    auto acceptable = [&](ObjectId id) {
        const auto* entity = dynamic_cast<const Entity*>(database_->peek(id));
        return entity != nullptr && !entity->isErased() && entity->ownerId() == database_->modelSpaceId() &&
               filter.passes(*database_, *entity);
    };
    auto corner = [&](Point3d& point) {
        InputEvent event;
        const int status = input_.getEvent(kOppositeCornerPrompt, event);
        if (status == rt::kNormal && event.type == InputEvent::Type::Point)
            point = event.point;
        return status == rt::kNormal && event.type == InputEvent::Type::Point;
    };
    for (;;) {
        InputEvent event;
        if (const int status = input_.getEvent(kSelectObjectsPrompt, event); status != rt::kNormal)
            return status;
        if (event.type == InputEvent::Type::Pick && event.entity.isNull())
            event.type = InputEvent::Type::Point; // a pick that misses starts a window, as in drawing hosts
        switch (event.type) {
        case InputEvent::Type::Enter:
            return rt::kNormal;
        case InputEvent::Type::Cancel:
            return rt::kCancel;
        case InputEvent::Type::Error:
            return rt::kError;
        case InputEvent::Type::Pick:
            apply(acceptable(event.entity) ? std::vector<ObjectId>{event.entity} : std::vector<ObjectId>{});
            break;
        case InputEvent::Type::Selection: {
            std::vector<ObjectId> found;
            if (const std::vector<ObjectId>* members = this->members(event.set))
                std::copy_if(members->begin(), members->end(), std::back_inserter(found), acceptable);
            apply(found);
            break;
        }
        case InputEvent::Type::Point: {
            Point3d other;
            if (!corner(other))
                return rt::kCancel;
            apply(selectArea(other.x < event.point.x, event.point, other, filter));
            break;
        }
        case InputEvent::Type::Keyword:
        case InputEvent::Type::Text: {
            const std::string& typed = event.text;
            Point3d a, b;
            if (isKeyword(typed, "ALL", "ALL"))
                apply(selectEntities(*database_, SelectionMode::All, {}, filter));
            else if (isKeyword(typed, "Last", "L"))
                apply(selectEntities(*database_, SelectionMode::Last, {}, filter));
            else if (isKeyword(typed, "Remove", "R"))
                removing = true;
            else if (isKeyword(typed, "Add", "A"))
                removing = false;
            else if (isKeyword(typed, "Window", "W") || isKeyword(typed, "Crossing", "C")) {
                if (!corner(a) || !corner(b))
                    return rt::kCancel;
                apply(selectArea(isKeyword(typed, "Crossing", "C"), a, b, filter));
            } else
                input_.report(kInvalidSelection);
            break;
        }
        default:
            input_.report(kInvalidSelection);
        }
    }
}

int SelectionSets::finish(std::vector<ObjectId> ids, SelectionSetName& set)
{
    if (ids.empty() || openCount() >= kMaxSelectionSets)
        return rt::kError;
    set.value[0] = nextSet_++;
    set.value[1] = database_->serial();
    sets_.emplace(set.value[0], std::move(ids));
    return rt::kNormal;
}

const std::vector<ObjectId>* SelectionSets::members(const SelectionSetName& set) const
{
    if (set.value[1] != database_->serial())
        return nullptr;
    const auto found = sets_.find(set.value[0]);
    return found == sets_.end() ? nullptr : &found->second;
}

int SelectionSets::length(const SelectionSetName& set, long& count) const
{
    const std::vector<ObjectId>* ids = members(set);
    if (ids == nullptr)
        return rt::kError;
    count = static_cast<long>(ids->size());
    return rt::kNormal;
}

int SelectionSets::name(const SelectionSetName& set, long index, EntityName& entity) const
{
    const std::vector<ObjectId>* ids = members(set);
    if (ids == nullptr || index < 0 || index >= static_cast<long>(ids->size()))
        return rt::kError;
    return nameFromId(*database_, (*ids)[static_cast<std::size_t>(index)], entity) == ErrorStatus::eOk ? rt::kNormal
                                                                                                       : rt::kError;
}

int SelectionSets::add(const EntityName& entity, const SelectionSetName& set, SelectionSetName& result)
{
    ObjectId id;
    if (idFromName(*database_, entity, id) != ErrorStatus::eOk || !database_->isKindOf<Entity>(id))
        return rt::kError;
    if (set.isNull())
        return finish({id}, result);
    const auto found = set.value[1] == database_->serial() ? sets_.find(set.value[0]) : sets_.end();
    if (found == sets_.end())
        return rt::kError;
    if (std::find(found->second.begin(), found->second.end(), id) == found->second.end())
        found->second.push_back(id);
    result = set;
    return rt::kNormal;
}

int SelectionSets::free(const SelectionSetName& set)
{
    if (members(set) == nullptr)
        return rt::kError;
    sets_.erase(set.value[0]);
    return rt::kNormal;
}

} // namespace host
