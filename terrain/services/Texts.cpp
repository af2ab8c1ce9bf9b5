/*
 * Makes single-line texts and measures them on the host drawing. makeText and makeStyledText both
 * go through appendAligned, which turns the module's alignment code into host modes with
 * textAlignment and appends a NewText with the fixed width factor. textWidth measures by appending
 * a temporary probe text, reading its extents and erasing it again. The height and elevation
 * setters pass straight to detail helpers and reduce the outcome to 1 or 0.
 */
#include "terrain/services/Texts.h"

#include "host/entities/EntityDefaults.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsText.h"
#include "terrain/core/Results.h"
#include "terrain/services/ServiceConstants.h"

#include <cmath>

namespace terrain {

using detail::Drawing;

detail::TextAlignment detail::textAlignment(int type)
{
    // Codes outside 2 to 7, such as 0, 1, 8 or a negative code, all reach the default left-middle
    // pair {0, 2}. For example, type 5 gives {1, 3}, centre and top.
    switch (type) {
    case 2:
        return {1, 2};
    case 3:
        return {2, 2};
    case 4:
        return {1, 1};
    case 5:
        return {1, 3};
    case 6:
        return {2, 1};
    case 7:
        return {0, 1};
    default:
        return {0, 2};
    }
}

namespace {

int appendAligned(const Point3& position, const std::string& text, double height, double rotation, int type,
                  int colorIndex, std::optional<EntityId> style, EntityId& id)
{
    const detail::TextAlignment alignment = detail::textAlignment(type);
    detail::NewText made;
    made.position = position;
    made.text = text;
    made.height = height;
    made.rotation = rotation;
    made.horizontalMode = alignment.horizontal;
    made.verticalMode = alignment.vertical;
    made.style = style;
    // Every new text gets this width factor, whether or not it has a style, so the style's own
    // width factor does not carry over.
    made.widthFactor = kNewTextWidthFactor;
    made.colorIndex = colorIndex;
    // deliver turns the optional id from appendText into the answer and the caller's id.
    return detail::deliver(detail::appendText(Drawing(), made), id);
}

} // namespace

int makeText(const Point3& position, const std::string& text, double height, double rotation, int type, int colorIndex,
             EntityId& id)
{
    // No style is given, so the text gets none set explicitly.
    return appendAligned(position, text, height, rotation, type, colorIndex, std::nullopt, id);
}

int makeStyledText(const Point3& position, const std::string& text, double height, double rotation, int type,
                   int colorIndex, EntityId style, EntityId& id)
{
    return appendAligned(position, text, height, rotation, type, colorIndex, style, id);
}

double textWidth(const std::string& text)
{
    const Drawing drawing;
    detail::NewText probe;
    probe.text = text;
    probe.height = host::kDefaultTextHeight;
    probe.colorIndex = host::kColorByLayer;
    // The probe keeps NewText's default position and sets only its text, height, colour and the
    // baseline vertical mode.
    probe.verticalMode = 0;
    const std::optional<EntityId> id = detail::appendText(drawing, probe);
    if (!id)
        return kDefaultTextWidth;
    const std::optional<host::Extents3d> box = detail::geometricExtents(drawing, *id);
    // The probe is erased as soon as its extents are read, and even when they could not be read,
    // so measuring does not leave it in the drawing.
    detail::eraseEntity(drawing, *id);
    // The width is taken along x only. For example, extents from x = 2.0 to x = 5.5 give 3.5, and
    // unknown extents give kDefaultTextWidth.
    return box ? std::fabs(box->max.x - box->min.x) : kDefaultTextWidth;
}

int setTextHeight(EntityId id, double height)
{
    return detail::succeeded(detail::setTextHeight(Drawing(), id, height));
}

int setTextElevation(EntityId id, double z) { return detail::succeeded(detail::setTextElevation(Drawing(), id, z)); }

} // namespace terrain
