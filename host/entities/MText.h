#pragma once
// Multi-line text: a location, the contents (lines separated by "\P" or a line feed), the character height, a
// reference width (0: lines are not wrapped), the attachment of the location to the text's box (1 top left to 9
// bottom right, row by row), a rotation in the plane of its normal, and a style.

#include "host/entities/Entity.h"

#include <string>

namespace host {

// Baseline to baseline of neighbouring lines, in character heights, as drawing hosts space them by default.
inline constexpr double kMTextLineSpacing = 5.0 / 3.0;

class MText : public Entity {
public:
    MText() = default;
    MText(const Point3d& location, const std::string& contents, double height = kDefaultTextHeight);
    const char* typeName() const override { return "MTEXT"; }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<MText>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
    bool refersTo(ObjectId id) const override { return Entity::refersTo(id) || id == styleId_; }

    const Point3d& location() const { return location_; }
    ErrorStatus setLocation(const Point3d& p)
    {
        return isFinite(p) ? assign(location_, p) : ErrorStatus::eInvalidInput;
    }
    const std::string& contents() const { return contents_; }
    ErrorStatus setContents(const std::string& text) { return assign(contents_, text); }
    double textHeight() const { return height_; }
    ErrorStatus setTextHeight(double height) { return assignPositive(height_, height); }
    double width() const { return width_; }
    // 0 or a positive finite width.
    ErrorStatus setWidth(double width)
    {
        return isValidWidth(width) ? assign(width_, width) : ErrorStatus::eInvalidInput;
    }
    int attachment() const { return attachment_; }
    ErrorStatus setAttachment(int attachment);
    double rotation() const { return rotation_; }
    ErrorStatus setRotation(double angle);
    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& n)
    {
        return isFinite(n) ? assignNormal(normal_, n) : ErrorStatus::eInvalidInput;
    }
    ObjectId textStyle() const { return styleId_; }
    ErrorStatus setTextStyle(ObjectId styleId);
    // The lines as drawn, without their separators.
    std::vector<std::string> lines() const;

    // The box of the lines (the widest line or the reference width, whichever is larger, by the lines' height).
    ErrorStatus getGeomExtents(Extents3d& extents) const override;
    ErrorStatus transformBy(const Matrix3d& transform) override;

protected:
    // A text that names no style gets the standard one.
    void onAddedToDatabase(Database& database) override;

private:
    Point3d location_;
    std::string contents_;
    double height_ = kDefaultTextHeight;
    double width_ = 0.0;
    int attachment_ = 1;
    double rotation_ = 0.0;
    Vector3d normal_ = Vector3d::zAxis();
    ObjectId styleId_;
};

} // namespace host
