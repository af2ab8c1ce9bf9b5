#include "terrain/core/HostCallsText.h"

#include "host/database/TextStyleTable.h"
#include "host/entities/MText.h"
#include "host/entities/Text.h"
#include "terrain/core/HostCalls.h"

#include <cmath>

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

std::optional<EntityId> appendText(const Drawing& drawing, const NewText& text)
{
    if (text.colorIndex != static_cast<short>(text.colorIndex))
        return std::nullopt;
    auto made = std::make_unique<host::Text>(toHost(text.position), text.text, host::ObjectId(), 0.0, 0.0);
    const host::Point3d at = toHost(text.position);
    const bool refused = made->setHeight(text.height) != ErrorStatus::eOk ||
                         made->setHorizontalMode(text.horizontalMode) != ErrorStatus::eOk ||
                         made->setVerticalMode(text.verticalMode) != ErrorStatus::eOk ||
                         made->setRotation(text.rotation) != ErrorStatus::eOk ||
                         (text.style && !isKind<host::TextStyleTableRecord>(drawing, *text.style)) ||
                         (text.style && made->setTextStyle(*text.style) != ErrorStatus::eOk) ||
                         made->setAlignmentPoint(at) != ErrorStatus::eOk ||
                         made->setWidthFactor(text.widthFactor) != ErrorStatus::eOk ||
                         made->setColorIndex(static_cast<short>(text.colorIndex)) != ErrorStatus::eOk;
    if (refused)
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(made));
}

std::optional<host::Extents3d> geometricExtents(const Drawing& drawing, EntityId id)
{
    ObjectPtr<host::Entity> entity;
    host::Extents3d box;
    if (openAs(drawing, id, entity) != ErrorStatus::eOk || entity->getGeomExtents(box) != ErrorStatus::eOk)
        return std::nullopt;
    return box;
}

namespace {

// Runs the change on a single-line or a multi-line text open for write.
template <class OnText, class OnMText>
ErrorStatus changeText(const Drawing& drawing, EntityId id, OnText onText, OnMText onMText)
{
    if (isKind<host::Text>(drawing, id)) {
        ObjectPtr<host::Text> text;
        const ErrorStatus status = openAs(drawing, id, text, OpenMode::Write);
        return status == ErrorStatus::eOk ? onText(*text) : status;
    }
    if (isKind<host::MText>(drawing, id)) {
        ObjectPtr<host::MText> text;
        const ErrorStatus status = openAs(drawing, id, text, OpenMode::Write);
        return status == ErrorStatus::eOk ? onMText(*text) : status;
    }
    ObjectPtr<host::Entity> other; // the open status for a null, erased or unknown id
    const ErrorStatus status = openAs(drawing, id, other);
    return status == ErrorStatus::eOk ? ErrorStatus::eWrongObjectType : status;
}

host::Point3d withZ(host::Point3d p, double z)
{
    p.z = z;
    return p;
}

} // namespace

ErrorStatus setTextHeight(const Drawing& drawing, EntityId id, double height)
{
    return changeText(
        drawing, id, [&](host::Text& t) { return t.setHeight(height); },
        [&](host::MText& t) { return t.setTextHeight(height); });
}

ErrorStatus setTextElevation(const Drawing& drawing, EntityId id, double z)
{
    if (!std::isfinite(z))
        return ErrorStatus::eInvalidInput;
    return changeText(
        drawing, id,
        [&](host::Text& t) {
            const ErrorStatus status = t.setPosition(withZ(t.position(), z));
            return status == ErrorStatus::eOk ? t.setAlignmentPoint(withZ(t.alignmentPoint(), z)) : status;
        },
        [&](host::MText& t) { return t.setLocation(withZ(t.location(), z)); });
}

std::optional<std::pair<EntityId, ErrorStatus>> findOrAddTextStyle(const Drawing& drawing, const NewTextStyle& style)
{
    ObjectPtr<host::TextStyleTable> table;
    if (openAs(drawing, drawing.database().textStyleTableId(), table) != ErrorStatus::eOk)
        return std::nullopt;
    host::ObjectId id;
    const ErrorStatus found = table->getAt(style.name, id);
    if (found == ErrorStatus::eOk)
        return std::make_pair(id, found);
    if (found != ErrorStatus::eKeyNotFound)
        return std::nullopt;
    auto record = std::make_unique<host::TextStyleTableRecord>();
    if (record->setName(style.name) != ErrorStatus::eOk ||
        record->setFont(style.typeface, false, false, 0, 0) != ErrorStatus::eOk ||
        record->setXScale(style.widthFactor) != ErrorStatus::eOk || table.upgradeOpen() != ErrorStatus::eOk ||
        table->add(record, id) != ErrorStatus::eOk)
        return std::nullopt;
    return std::make_pair(id, found);
}

std::optional<TextStyleValues> textStyleValues(const Drawing& drawing, EntityId style)
{
    ObjectPtr<host::TextStyleTableRecord> record;
    if (openAs(drawing, style, record) != ErrorStatus::eOk)
        return std::nullopt;
    return TextStyleValues{record->typeface(), record->fileName(), record->bigFontFileName(),
                           record->textSize(), record->xScale(),   record->obliquingAngle()};
}

std::optional<std::vector<std::string>> textStyleNames(const Drawing& drawing)
{
    ObjectPtr<host::TextStyleTable> table;
    if (openAs(drawing, drawing.database().textStyleTableId(), table) != ErrorStatus::eOk)
        return std::nullopt;
    std::vector<std::string> names;
    for (const host::ObjectId id : table->recordIds()) {
        ObjectPtr<host::TextStyleTableRecord> record;
        if (openAs(drawing, id, record) == ErrorStatus::eOk)
            names.push_back(record->name());
    }
    return names;
}

} // namespace terrain::detail
