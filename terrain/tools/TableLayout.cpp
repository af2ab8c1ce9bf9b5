#include "terrain/tools/TableLayout.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsGroups.h"
#include "terrain/core/HostCallsLayers.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/HostCallsText.h"
#include "terrain/tools/ToolsConstants.h"

#include <cmath>
#include <optional>
#include <vector>

namespace terrain {

namespace {

// Colour indexes a line or text can take: 0 by block to 256 by layer.
constexpr std::uint32_t kLastColorIndex = 256;

double sum(const DoubleArray& values)
{
    double total = 0.0;
    for (int i = 0; i < values.count(); ++i)
        total += values[i];
    return total;
}

bool allFinite(const DoubleArray& values)
{
    for (int i = 0; i < values.count(); ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// Printable ASCII, the C run-time's isprint in the "C" locale: such texts take the plain style. Taken by range so
// that the process's locale does not change the choice.
bool isPlain(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return false;
    return true;
}

struct Plane {
    host::Point2d origin;
    host::Vector2d along; // u: along a row
    host::Vector2d down;  // d: down a column

    Point3 at(double x, double y) const
    {
        const host::Point2d p = origin + along * x + down * y;
        return {p.x, p.y, 0.0};
    }
};

// What one draw makes: ids in order, and all of them taken back when a step fails.
class Drawn {
public:
    explicit Drawn(const detail::Drawing& drawing) : drawing_(drawing) {}
    bool add(const std::optional<EntityId>& id)
    {
        if (id)
            ids_.push_back(*id);
        return id.has_value();
    }
    void takeBack()
    {
        for (EntityId id : ids_)
            detail::eraseEntity(drawing_, id);
        ids_.clear();
    }
    const std::vector<EntityId>& ids() const { return ids_; }

private:
    const detail::Drawing& drawing_;
    std::vector<EntityId> ids_;
};

// The named layer current while the table is drawn, the one before current again afterwards.
class LayerInUse {
public:
    LayerInUse(const detail::Drawing& drawing, const std::string& name)
        : drawing_(drawing), previous_(detail::useLayer(drawing, name))
    {}
    ~LayerInUse()
    {
        if (previous_)
            detail::setCurrentLayer(drawing_, *previous_);
    }
    explicit operator bool() const { return previous_.has_value(); }

private:
    const detail::Drawing& drawing_;
    std::optional<EntityId> previous_;
};

} // namespace

TableLayout::TableLayout()
    : layerName_(kTableLayerName), groupName_(kTableGroupName), cellTextHeight_(kTableCellTextHeight),
      borderWidth_(kTableBorderWidth), titleHeight_(kTableTitleHeight), noteHeight_(kTableNoteHeight)
{}

TableLayout::~TableLayout() = default;

void TableLayout::setColumnWidths(const DoubleArray& widths)
{
    columnWidths_.setCount(0);
    columnWidths_.appendAll(widths);
    totalWidth_ = sum(columnWidths_);
}

void TableLayout::setRowHeights(const DoubleArray& heights)
{
    rowHeights_.setCount(0);
    rowHeights_.appendAll(heights);
    totalHeight_ = sum(rowHeights_);
}

bool TableLayout::drawable() const
{
    const auto positive = [](double h) { return std::isfinite(h) && h > 0.0; };
    const auto width = [](double w) { return std::isfinite(w) && w >= 0.0; };
    return std::isfinite(rotation_) && std::isfinite(insertionPoint_.x) && std::isfinite(insertionPoint_.y) &&
           std::isfinite(insertionPoint_.z) && allFinite(columnWidths_) && allFinite(rowHeights_) &&
           std::isfinite(totalWidth_) && std::isfinite(totalHeight_) && positive(cellTextHeight_) &&
           positive(titleHeight_) && positive(noteHeight_) && width(borderWidth_) && width(innerWidth_) &&
           borderColor_ <= kLastColorIndex && innerColor_ <= kLastColorIndex && textColor_ <= kLastColorIndex;
}

int TableLayout::draw(IdArray& ids) const
{
    ids.setCount(0);
    if (!drawable())
        return 0;
    const detail::Drawing drawing;
    const LayerInUse layer(drawing, layerName_);
    if (!layer)
        return 0;
    const Plane plane{{insertionPoint_.x, insertionPoint_.y},
                      host::Vector2d::fromAngle(rotation_),
                      host::Vector2d::fromAngle(rotation_ - host::kPi / 2.0)};
    Drawn drawn(drawing);
    const auto line = [&](const Point3& from, const Point3& to, bool border) {
        detail::NewPolyline polyline;
        polyline.vertices = {{from.x, from.y}, {to.x, to.y}};
        polyline.bulges = {0.0, 0.0};
        polyline.width = border ? borderWidth_ : innerWidth_;
        polyline.linetype = kTableLinetype;
        polyline.colorIndex = static_cast<short>(border ? borderColor_ : innerColor_);
        return drawn.add(detail::appendPolyline(drawing, polyline));
    };
    const auto text = [&](const Point3& at, const std::string& content, double height, int horizontalMode) {
        detail::NewText made;
        made.position = at;
        made.text = content;
        made.height = height;
        made.rotation = rotation_;
        made.horizontalMode = horizontalMode;
        made.verticalMode = 2; // middle
        const EntityId style = isPlain(content) ? plainTextStyle_ : textStyle_;
        if (!style.isNull())
            made.style = style;
        made.colorIndex = textColor_;
        return drawn.add(detail::appendText(drawing, made));
    };

    bool ok = true;
    // Column lines at the cumulative widths, then row lines at the cumulative heights; the outer ones are borders.
    const int columns = columnWidths_.count(), rows = rowHeights_.count();
    double x = 0.0;
    for (int i = -1; ok && i < columns; ++i) {
        x += i >= 0 ? columnWidths_[i] : 0.0;
        ok = line(plane.at(x, 0.0), plane.at(x, totalHeight_), i == -1 || i == columns - 1);
    }
    double y = 0.0;
    for (int j = -1; ok && j < rows; ++j) {
        y += j >= 0 ? rowHeights_[j] : 0.0;
        ok = line(plane.at(0.0, y), plane.at(totalWidth_, y), j == -1 || j == rows - 1);
    }
    // Cell texts centred in their cells; an empty entry leaves its cell empty, texts beyond the cells are unused.
    int next = 0;
    double top = 0.0;
    for (int i = 0; ok && i < rows; ++i) {
        double left = 0.0;
        for (int j = 0; ok && j < columns; ++j) {
            const std::string content = next < cellTexts_.count() ? cellTexts_.at(next) : std::string();
            ++next;
            if (!content.empty())
                ok = text(plane.at(left + columnWidths_[j] / 2.0, top + rowHeights_[i] / 2.0), content, cellTextHeight_,
                          1);
            left += columnWidths_[j];
        }
        top += rowHeights_[i];
    }
    const std::size_t grouped = drawn.ids().size();
    if (ok && !title_.empty())
        ok = text(plane.at(totalWidth_ / 2.0, -titleHeight_ * kTitleOffsetFactor), title_, titleHeight_, 1);
    if (ok && !note_.empty())
        ok = text(plane.at(0.0, totalHeight_ + noteHeight_ * kTitleOffsetFactor), note_, noteHeight_, 0);
    if (ok && makeGroup_ != 0)
        ok = detail::makeGroup(drawing, groupName_,
                               std::vector<EntityId>(drawn.ids().begin(), drawn.ids().begin() + grouped));
    if (!ok) {
        drawn.takeBack();
        return 0;
    }
    for (EntityId id : drawn.ids())
        ids.append(id);
    return 1;
}

} // namespace terrain
