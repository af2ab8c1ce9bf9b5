#pragma once
// A ruled table drawn into model space: a grid of lines from column widths and row heights, one text centred in
// each cell, an optional title above and note below, all turned by one rotation about the insertion point (the
// grid's top-left corner). The table is no entity of its own: only its lines and texts, the lines and cell texts
// tied together by a named group when asked for. Configure with the setters, then draw.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <cstdint>
#include <string>

namespace terrain {

class TERRAIN_API TableLayout {
public:
    TableLayout();
    virtual ~TableLayout();

    // Radians: the direction of the rows; columns run a quarter turn clockwise of it.
    void setRotation(double rotation) { rotation_ = rotation; }
    void setLayerName(const std::string& name) { layerName_ = name; }
    void setGroupName(const std::string& name) { groupName_ = name; }
    // Both styles: texts of plain characters and the others.
    void setTextStyles(EntityId style) { textStyle_ = plainTextStyle_ = style; }
    void setPlainTextStyle(EntityId style) { plainTextStyle_ = style; }
    void setCellTextHeight(double height) { cellTextHeight_ = height; }
    // The first and last line of each family.
    void setBorderWidth(double width) { borderWidth_ = width; }
    void setInnerWidth(double width) { innerWidth_ = width; }
    void setBorderColor(std::uint32_t color) { borderColor_ = color; }
    void setInnerColor(std::uint32_t color) { innerColor_ = color; }
    void setTextColor(std::uint32_t color) { textColor_ = color; }
    void setInsertionPoint(const Point3& point) { insertionPoint_ = point; }
    // Left to right; the total width follows.
    void setColumnWidths(const DoubleArray& widths);
    // Top to bottom; the total height follows.
    void setRowHeights(const DoubleArray& heights);
    // Row by row, left to right; an empty text leaves its cell empty.
    void setCellTexts(const TextList& texts) { cellTexts_ = texts; }
    void setTitle(const std::string& title) { title_ = title; }
    void setTitleHeight(double height) { titleHeight_ = height; }
    void setNote(const std::string& note) { note_ = note; }
    void setNoteHeight(double height) { noteHeight_ = height; }
    // Non-zero: lines and cell texts go into a named group.
    void setMakeGroup(std::uint32_t makeGroup) { makeGroup_ = makeGroup; }

    double totalWidth() const { return totalWidth_; }
    double totalHeight() const { return totalHeight_; }

    // Draws a new copy of the table. `ids` is emptied, then gets the column lines, the row lines, the cell texts,
    // the title and the note, in that order. 0 (and nothing drawn) when a value cannot be drawn: a height that is
    // not positive, a width, length or coordinate that is not finite, a colour that is no colour index.
    int draw(IdArray& ids) const;

private:
    // Every value can be drawn (see draw).
    bool drawable() const;

    double rotation_ = 0.0;
    std::string layerName_;
    std::string groupName_;
    EntityId textStyle_;
    EntityId plainTextStyle_;
    double cellTextHeight_;
    double borderWidth_;
    double innerWidth_ = 0.0;
    std::uint32_t borderColor_ = 7;
    std::uint32_t innerColor_ = 7;
    std::uint32_t textColor_ = 7;
    Point3 insertionPoint_;
    DoubleArray columnWidths_;
    DoubleArray rowHeights_;
    TextList cellTexts_;
    double totalWidth_ = 0.0;
    double totalHeight_ = 0.0;
    std::string title_;
    double titleHeight_;
    std::string note_;
    double noteHeight_;
    std::uint32_t makeGroup_ = 1;
};

} // namespace terrain
