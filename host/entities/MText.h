#pragma once
// Multi-line text: contents (paragraphs and formatting codes, MTextContent.h) at a location, in a text height
// and style, broken into lines to fit a width (0: no breaking), placed around the location by its attachment
// (1 top left, 2 top centre, 3 top right, 4 middle left ... 9 bottom right), turned by a rotation in the plane of
// its normal.

#include "host/entities/Entity.h"
#include "host/entities/TextLayout.h"

#include <string>
#include <vector>

namespace host {

class MText : public Entity {
public:
    enum Attachment {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    MText() = default;
    MText(const Point3d& location, const std::string& contents, ObjectId styleId = ObjectId(),
          double textHeight = kDefaultTextHeight);
    const char* typeName() const override { return "MTEXT"; }

    // Setters refuse values outside the working range (eGeometryOutOfRange) and outside their own domain
    // (eInvalidInput).
    const Point3d& location() const { return location_; }
    ErrorStatus setLocation(const Point3d& p);
    const std::string& contents() const { return contents_; }
    ErrorStatus setContents(const std::string& contents) { return assign(contents_, contents); }
    // The contents without formatting codes, paragraphs on lines of their own.
    std::string text() const;
    double textHeight() const { return textHeight_; }
    ErrorStatus setTextHeight(double height) { return assignPositive(textHeight_, height); }
    // The width lines are broken to fit; 0 for none.
    double width() const { return width_; }
    ErrorStatus setWidth(double width);
    int attachment() const { return attachment_; }
    ErrorStatus setAttachment(int attachment);
    double rotation() const { return rotation_; }
    ErrorStatus setRotation(double angle);
    double lineSpacingFactor() const { return lineSpacingFactor_; }
    ErrorStatus setLineSpacingFactor(double factor);
    ObjectId textStyle() const { return styleId_; }
    ErrorStatus setTextStyle(ObjectId styleId);
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& n);
    // The baseline's direction in world space.
    Vector3d direction() const;

    // One run per line, baselines kMTextLineSpacing text heights (times the spacing factor) apart: the lines
    // placed horizontally by their advance (left, centred or right of the location) and the block vertically by
    // its first line's top (the height above its baseline) and its last line's baseline (top, middle, bottom).
    std::vector<TextRun> layout() const;

    ErrorStatus checkGeometry() const override
    {
        return firstFailure({checkInRange(location_, rotation_), positiveStatus(textHeight_), widthStatus(width_),
                             normalStatus(normal_)});
    }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<MText>(*this); }

protected:
    // The box of the ink as drawn; contents without ink give the location's point of the first baseline.
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    ErrorStatus applyTransform(const Matrix3d& transform) override;
    // Multi-line text that names no style gets the standard one.
    void onAddedToDatabase(Database& database) override;

private:
    Point3d location_;
    std::string contents_;
    double textHeight_ = kDefaultTextHeight;
    double width_ = 0.0;
    int attachment_ = kTopLeft;
    double rotation_ = 0.0;
    double lineSpacingFactor_ = 1.0;
    ObjectId styleId_;
    Vector3d normal_ = Vector3d::zAxis();
};

} // namespace host
