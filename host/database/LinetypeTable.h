#pragma once
// Linetypes: a description and a dash pattern (positive dash, negative gap, 0 dot), with the texts and shapes
// drawn along it.

#include "host/database/SymbolTable.h"

#include <vector>

namespace host {

// A text or shape drawn at the end of one dash of the pattern.
struct LinetypeShape {
    int dash = 0; // index of the dash it ends
    bool isText = true;
    std::string text; // the text, or the shape's name
    ObjectId styleId; // the text's style; null for a shape
    double scale = 1.0;
    double rotation = 0.0;         // radians
    bool absoluteRotation = false; // else relative to the line
    bool upright = false;          // turned to read from below or the right
    double offsetX = 0.0;
    double offsetY = 0.0;

    bool operator==(const LinetypeShape& o) const
    {
        return dash == o.dash && isText == o.isText && text == o.text && styleId == o.styleId && scale == o.scale &&
               rotation == o.rotation && absoluteRotation == o.absoluteRotation && upright == o.upright &&
               offsetX == o.offsetX && offsetY == o.offsetY;
    }
};

class LinetypeTableRecord : public SymbolTableRecord {
public:
    const char* typeName() const override { return "LTYPE"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const std::string& description() const { return description_; }
    ErrorStatus setDescription(const std::string& text) { return assign(description_, text); }
    const std::vector<double>& dashes() const { return dashes_; }
    ErrorStatus setDashes(const std::vector<double>& dashes) { return assign(dashes_, dashes); }
    // Sum of the absolute dash lengths.
    double patternLength() const;
    const std::vector<LinetypeShape>& shapes() const { return shapes_; }
    // Each shape must end a dash of the pattern (eInvalidInput).
    ErrorStatus setShapes(const std::vector<LinetypeShape>& shapes);
    bool refersTo(ObjectId id) const override;

private:
    std::string description_;
    std::vector<double> dashes_;
    std::vector<LinetypeShape> shapes_;
};

using LinetypeTable = RecordTable<LinetypeTableRecord>;

} // namespace host
