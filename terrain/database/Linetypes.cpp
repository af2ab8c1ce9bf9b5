/*
 * Linetypes are found by name in the drawing's linetype table. Only linetypeAvailable may change
 * the drawing: it loads an absent linetype from the module's two linetype files before looking it
 * up again.
 */
#include "terrain/database/Linetypes.h"

#include "terrain/core/HostCallsTables.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"

namespace terrain {

namespace {

std::optional<EntityId> linetypeNamed(const detail::Drawing& drawing, const std::string& name)
{
    return detail::recordId(drawing, drawing.database().linetypeTableId(), name);
}

} // namespace

void linetypeNames(TextList& names)
{
    names.removeAll();
    const detail::Drawing drawing;
    for (const std::string& name : detail::recordNames(drawing, drawing.database().linetypeTableId()))
        names.add(name);
}

int linetypeId(std::string name, EntityId& id) { return detail::deliver(linetypeNamed(detail::Drawing(), name), id); }

int linetypeExists(std::string name) { return detail::succeeded(linetypeNamed(detail::Drawing(), name).has_value()); }

int linetypeAvailable(std::string name, EntityId& id)
{
    const detail::Drawing drawing;
    // "*" would have the host load a whole file: no linetype has that name.
    const bool loadable = name.find('*') == std::string::npos;
    // The second file is tried only when the name is absent and loading from the first fails; a
    // name with "*" skips loading, so it is found only if already present.
    if (loadable && !linetypeNamed(drawing, name) &&
        detail::loadLinetype(name, kFirstLinetypeFile) != host::ErrorStatus::eOk)
        detail::loadLinetype(name, kSecondLinetypeFile);
    return detail::deliver(linetypeNamed(drawing, name), id);
}

} // namespace terrain
