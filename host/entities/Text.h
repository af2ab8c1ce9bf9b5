#pragma once
// Single-line text: position, alignment point, height, rotation, width factor, slant, style and the
// horizontal (0 left, 1 centre, 2 right) and vertical (0 baseline, 1 bottom, 2 middle, 3 top) modes.

#include "host/entities/Entity.h"
#include "host/entities/TextLayout.h"

#include <string>
#include <vector>

namespace host {

class Text : public Entity {
public:
    Text() = default;
    Text(const Point3d& position, const std::string& text, ObjectId styleId = ObjectId(),
         double height = kDefaultTextHeight, double rotation = 0.0);
    const char* typeName() const override { return "TEXT"; }

    const Point3d& position() const { return position_; }
    ErrorStatus setPosition(const Point3d& p) { return assignInRange(position_, p); }
    const Point3d& alignmentPoint() const { return alignmentPoint_; }
    ErrorStatus setAlignmentPoint(const Point3d& p) { return assignInRange(alignmentPoint_, p); }
    const std::string& textString() const { return text_; }
    ErrorStatus setTextString(const std::string& text) { return assign(text_, text); }
    double height() const { return height_; }
    ErrorStatus setHeight(double height) { return assignPositive(height_, height); }
    double rotation() const { return rotation_; }
    ErrorStatus setRotation(double angle)
    {
        const ErrorStatus status = checkInRange(angle);
        return status == ErrorStatus::eOk ? assign(rotation_, normalizeAngle(angle)) : status;
    }
    double widthFactor() const { return widthFactor_; }
    ErrorStatus setWidthFactor(double factor) { return assignPositive(widthFactor_, factor); }
    double oblique() const { return oblique_; }
    ErrorStatus setOblique(double angle) { return assignInRange(oblique_, angle); }
    ObjectId textStyle() const { return styleId_; }
    ErrorStatus setTextStyle(ObjectId styleId);
    int horizontalMode() const { return horizontalMode_; }
    ErrorStatus setHorizontalMode(int mode);
    int verticalMode() const { return verticalMode_; }
    ErrorStatus setVerticalMode(int mode);
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& n) { return assignNormal(normal_, n); }
    // The advance of the text along its baseline, measured with its style's fonts.
    double advance() const;
    // The text on its baseline, placed by the modes around the alignment point (around the position for left
    // and baseline): horizontally by its advance (left, centre, right), vertically at the baseline, the descender
    // line (bottom), half the height (middle) or the height (top).
    std::vector<TextRun> layout() const;

    ErrorStatus checkGeometry() const override
    {
        return firstFailure({checkInRange(position_, alignmentPoint_, rotation_, oblique_), positiveStatus(height_),
                             positiveStatus(widthFactor_), normalStatus(normal_)});
    }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<Text>(*this); }

protected:
    // The box of the ink as drawn; a text without ink gives the point where its baseline starts.
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    ErrorStatus applyTransform(const Matrix3d& transform) override;
    // A text that names no style gets the standard one.
    void onAddedToDatabase(Database& database) override;

private:
    Point3d position_;
    Point3d alignmentPoint_;
    std::string text_;
    double height_ = kDefaultTextHeight;
    double rotation_ = 0.0;
    double widthFactor_ = 1.0;
    double oblique_ = 0.0;
    ObjectId styleId_;
    int horizontalMode_ = 0;
    int verticalMode_ = 0;
    Vector3d normal_ = Vector3d::zAxis();
};

} // namespace host
