#pragma once
// Selection sets of the current drawing: made by a selection mode (by its text) or by the user, read by index, added
// to and freed. Points are given in user coordinates. At most kMaxSelectionSets are open at once, as in drawing
// hosts, so a caller that forgets to free its sets is found out.

#include "host/application/CoordinateSystems.h"
#include "host/application/EntityName.h"
#include "host/application/ResultList.h"
#include "host/application/SelectionSetName.h"
#include "host/application/UserInput.h"
#include "host/application/selection/Selector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr int kMaxSelectionSets = 128;
// The prompt of an interactive selection.
inline constexpr const char* kSelectObjectsPrompt = "Select objects: ";

class SelectionSets {
public:
    SelectionSets(UserInput& input, const CoordinateSystems& coordinates, Database* const& database);

    // Mode texts (letter case ignored, a leading "_" allowed): "W" window and "C" crossing between `first` and
    // `second`; "X" the whole drawing; "L" the last entity; null or "" the user selects: picks, two points for a
    // window (left to right) or a crossing (right to left), the keywords ALL, Last, Window, Crossing, Remove, Add and
    // selection sets; Enter ends. rt::kNormal and a new set when something was selected; rt::kError when nothing was
    // (no set is made), for an unknown mode, missing points, a malformed filter or too many open sets; rt::kCancel
    // when the user cancelled.
    int select(const char* mode, const Point3d* first, const Point3d* second, const ResultBuffer* filter,
               SelectionSetName& set);
    // "WP" and "CP" the inside (and crossing) of the polygon and "F" the fence through the plan points of a list.
    int selectByPoints(const char* mode, const ResultBuffer* points, const ResultBuffer* filter, SelectionSetName& set);

    int length(const SelectionSetName& set, long& count) const;
    int name(const SelectionSetName& set, long index, EntityName& entity) const;
    // Adds a live entity to the set; to a new set when `set` is null, whose name comes back in `result`.
    int add(const EntityName& entity, const SelectionSetName& set, SelectionSetName& result);
    int free(const SelectionSetName& set);
    // The members of a set of this drawing, or nothing.
    const std::vector<ObjectId>* members(const SelectionSetName& set) const;
    int openCount() const { return static_cast<int>(sets_.size()); }
    // Every set freed (a new drawing).
    void clear() { sets_.clear(); }

private:
    int finish(std::vector<ObjectId> ids, SelectionSetName& set);
    int selectInteractively(const SelectionFilter& filter, std::vector<ObjectId>& ids);
    std::vector<ObjectId> selectArea(bool crossing, const Point3d& first, const Point3d& second,
                                     const SelectionFilter& filter);
    Point2d worldPlan(const Point3d& user) const;

    UserInput& input_;
    const CoordinateSystems& coordinates_;
    Database* const& database_;
    std::map<std::uint64_t, std::vector<ObjectId>> sets_;
    std::uint64_t nextSet_ = 1;
};

} // namespace host
