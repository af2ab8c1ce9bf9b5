#include "terrain/database/Display.h"

#include "host/application/DisplayMarks.h"
#include "terrain/core/HostCallsDisplay.h"
#include "terrain/core/HostCallsSelection.h"
#include "terrain/core/HostCallsSettings.h"
#include "terrain/core/ModuleConstants.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace terrain {

namespace {

using host::kRedrawHighlight;
using host::kRedrawUnhighlight;

void redrawAll(const IdArray& ids, int mode)
{
    for (int i = 0; i < ids.count(); ++i)
        detail::redrawEntity(ids[i], mode);
}

std::vector<EntityId> idsOf(const IdArray& ids)
{
    std::vector<EntityId> v;
    for (int i = 0; i < ids.count(); ++i)
        v.push_back(ids[i]);
    return v;
}

// Sets a short variable for the life of the object and puts its value back at the end.
class ShortVariableSetting {
public:
    ShortVariableSetting(const char* name, int (*change)(int)) : name_(name), saved_(detail::readVariable(name))
    {
        if (!saved_)
            return;
        detail::VariableValue changed = *saved_;
        changed.shortValue = change(saved_->shortValue);
        if (changed.shortValue != saved_->shortValue)
            detail::writeVariable(name_, changed);
    }
    ~ShortVariableSetting()
    {
        if (saved_)
            detail::writeVariable(name_, *saved_);
    }
    ShortVariableSetting(const ShortVariableSetting&) = delete;
    ShortVariableSetting& operator=(const ShortVariableSetting&) = delete;

private:
    const char* name_;
    std::optional<detail::VariableValue> saved_;
};

void drawOrderByCommand(const IdArray& ids, const char* option)
{
    const detail::Drawing drawing;
    const host::SelectionSetName set = detail::selectionSetOf(drawing, idsOf(ids));
    if (set.isNull())
        return;
    ShortVariableSetting quiet(kCommandEchoVariable, [](int) { return 0; });
    host::ResultBuffer* command = host::buildList(host::kind::kText, kDrawOrderCommand, host::kind::kSelectionSet,
                                                  set.value, host::kind::kText, "", host::kind::kText, option, 0);
    detail::runCommand(command);
    host::freeList(command);
    detail::freeSelectionSet(set);
}

} // namespace

void highlightEntity(EntityId id) { detail::redrawEntity(id, kRedrawHighlight); }
void unhighlightEntity(EntityId id) { detail::redrawEntity(id, kRedrawUnhighlight); }
void highlightEntities(IdArray ids) { redrawAll(ids, kRedrawHighlight); }
void unhighlightEntities(IdArray ids) { redrawAll(ids, kRedrawUnhighlight); }

void blinkEntities(IdArray ids)
{
    if (ids.count() == 0)
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Sleeps rather than spins: the same rhythm without holding a processor for a second.
    const auto showFor = std::chrono::milliseconds(kBlinkPhaseMilliseconds);
    do {
        redrawAll(ids, kRedrawHighlight);
        detail::refreshView();
        std::this_thread::sleep_for(showFor);
        redrawAll(ids, kRedrawUnhighlight);
        detail::refreshView();
        std::this_thread::sleep_for(showFor);
    } while (Clock::now() - start <= std::chrono::milliseconds(kBlinkTotalMilliseconds));
}

void blinkEntity(EntityId id)
{
    IdArray ids;
    ids.append(id);
    blinkEntities(ids);
}

int entityAtPoint(Point3 point, EntityId id)
{
    const std::vector<EntityId> found = detail::selectAround(point, kPickHalfSize).ids;
    return detail::succeeded(!id.isNull() && std::find(found.begin(), found.end(), id) != found.end());
}

void selectionFromIds(IdArray ids, host::SelectionSetName& set)
{
    set = detail::selectionSetOf(detail::Drawing(), idsOf(ids));
}

void bringToFrontByCommand(IdArray ids) { drawOrderByCommand(ids, kFrontOption); }
void sendToBackByCommand(IdArray ids) { drawOrderByCommand(ids, kBackOption); }

int bringToFront(EntityId id)
{
    ShortVariableSetting kept(kDrawOrderVariable, [](int value) {
        return (value & kDrawOrderAllBits) == kDrawOrderAllBits ? value : value | kDrawOrderAllBits;
    });
    return detail::succeeded(detail::moveToTop(detail::Drawing(), id));
}

void refreshView() { detail::refreshView(); }

} // namespace terrain
