/*
 * Implements the text-style services on the host drawing. Each function opens its own Drawing,
 * reads or writes the text style table through detail helpers, and turns the optional result into
 * a 1 or 0 answer. textStyleByName and textStyleFont look a style up by name, listTextStyleNames
 * walks the table, and copyStyleToRenderer reads one style record and feeds its values to the
 * caller's RendererStyle.
 */
#include "terrain/services/TextStyles.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsText.h"
#include "terrain/core/Results.h"
#include "terrain/services/ServiceConstants.h"

namespace terrain {

using detail::Drawing;

RendererStyle::~RendererStyle() = default;

int textStyleByName(const std::string& name, EntityId& id)
{
    // findOrAddTextStyle only uses the default typeface and width factor when it has to make the
    // style; found->first is the style's id whether it was found or made.
    const auto found = detail::findOrAddTextStyle(Drawing(), {name, kDefaultTypeface, kDefaultStyleWidthFactor});
    return detail::deliver(found ? std::optional<EntityId>(found->first) : std::nullopt, id);
}

int textStyleFont(const std::string& name, std::string& font)
{
    // The default is written before any read, so a missing style or an unreadable record leaves
    // the default font text and answers 0.
    font = kDefaultFontText;
    const Drawing drawing;
    const std::optional<EntityId> style = detail::recordId(drawing, drawing.database().textStyleTableId(), name);
    const std::optional<detail::TextStyleValues> values =
        style ? detail::textStyleValues(drawing, *style) : std::nullopt;
    if (!values)
        return 0;
    // The order is typeface, then font file, then big font file. For example, an empty typeface
    // with font file "txt.shx" gives "txt.shx", and three empty fields give an empty font and the
    // answer 0.
    font = !values->typeface.empty()   ? values->typeface
           : !values->fontFile.empty() ? values->fontFile
                                       : values->bigFontFile;
    return detail::succeeded(!font.empty());
}

int listTextStyleNames(TextList& names)
{
    // The list is emptied first, so a failed table read leaves it empty; value_or then loops over
    // nothing and the answer is 0.
    names.removeAll();
    const std::optional<std::vector<std::string>> found = detail::textStyleNames(Drawing());
    for (const std::string& name : found.value_or(std::vector<std::string>()))
        names.add(name);
    return detail::succeeded(found.has_value());
}

int copyStyleToRenderer(RendererStyle& target, EntityId style)
{
    const std::optional<detail::TextStyleValues> values = detail::textStyleValues(Drawing(), style);
    if (!values)
        return 0;
    // Unlike textStyleFont there is no big-font fallback here, because the big font file goes to
    // its own setter.
    target.setFont(values->typeface.empty() ? values->fontFile : values->typeface);
    target.setBigFont(values->bigFontFile);
    target.setTextSize(values->textSize);
    target.setWidthFactor(values->widthFactor);
    target.setObliquingAngle(values->obliquingAngle);
    // load runs only after all five setters. The answer is 1 once the record was read, whatever
    // load returns.
    target.load(nullptr);
    return 1;
}

} // namespace terrain
