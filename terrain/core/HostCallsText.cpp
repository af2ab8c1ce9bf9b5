#include "terrain/core/HostCallsText.h"

#include "host/entities/Text.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

std::optional<EntityId> appendText(const Drawing& drawing, const NewText& text)
{
    auto made = std::make_unique<host::Text>(toHost(text.position), text.text);
    const host::ErrorStatus statuses[] = {
        made->setHeight(text.height),
        made->setHorizontalMode(text.horizontalMode),
        made->setVerticalMode(text.verticalMode),
        made->setRotation(text.rotation),
        made->setAlignmentPoint(toHost(text.position)),
        made->setColorIndex(text.colorIndex),
        text.style.isNull() ? host::ErrorStatus::eOk : made->setTextStyle(text.style),
    };
    for (host::ErrorStatus status : statuses)
        if (status != host::ErrorStatus::eOk)
            return std::nullopt;
    return appendToModelSpace(drawing, std::move(made));
}

} // namespace terrain::detail
