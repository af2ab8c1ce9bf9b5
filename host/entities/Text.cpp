/*
 * Implements single-line text. The constructor normalizes height and rotation, and the setters
 * validate the style and the alignment modes. layout() builds one positioned run from the style's
 * fonts and the text's measure, and the extents are read from that run. applyTransform moves the
 * points and normal and works out the rotation again in the new plane's frame. When the text is
 * added to a database, a style id that names no text style falls back to the standard style.
 */
#include "host/entities/Text.h"

#include "host/database/Database.h"
#include "host/database/TextStyleTable.h"
#include "host/geometry/Frame.h"

#include <cmath>

namespace host {

// A zero or negative finite height becomes kDefaultTextHeight; a non-finite height, like an
// out-of-range rotation, is kept unchanged.
Text::Text(const Point3d& position, const std::string& text, ObjectId styleId, double height, double rotation)
    : position_(position), alignmentPoint_(position), text_(text),
      height_(height > 0.0 || !std::isfinite(height) ? height : kDefaultTextHeight),
      rotation_(inWorkingRange(rotation) ? normalizeAngle(rotation) : rotation), styleId_(styleId)
{}

ErrorStatus Text::setTextStyle(ObjectId styleId)
{
    // Without a database the id is stored unchecked; otherwise an id that names no text style is
    // refused, with eNullObjectId for a null one.
    if (database() != nullptr && !database()->isKindOf<TextStyleTableRecord>(styleId))
        return styleId.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eWrongObjectType;
    return assign(styleId_, styleId);
}

ErrorStatus Text::setHorizontalMode(int mode)
{
    return mode < 0 || mode > 2 ? ErrorStatus::eInvalidInput : assign(horizontalMode_, mode);
}

ErrorStatus Text::setVerticalMode(int mode)
{
    return mode < 0 || mode > 3 ? ErrorStatus::eInvalidInput : assign(verticalMode_, mode);
}

double Text::advance() const
{
    return measureText(text_, styleFonts(database(), styleId_), height_, widthFactor_).advance;
}

std::vector<TextRun> Text::layout() const
{
    TextRun run;
    run.text = text_;
    run.fonts = styleFonts(database(), styleId_);
    run.height = height_;
    run.widthFactor = widthFactor_;
    run.oblique = oblique_;
    run.measure = measureText(text_, run.fonts, height_, widthFactor_);
    const Frame frame = Frame::fromNormal(normal_);
    run.along = frame.xAxis() * std::cos(rotation_) + frame.yAxis() * std::sin(rotation_);
    run.up = cross(frame.normal(), run.along);
    const bool aligned = horizontalMode_ != 0 || verticalMode_ != 0;
    const double advance = run.measure.advance;
    // Horizontal mode 1 centres and mode 2 right-aligns: for an advance of 10, x is -5 or -10.
    // Vertical modes 1 to 3 shift by textDescent, half the height or the whole height; with height
    // 2, mode 2 moves the origin down by 1.
    const double x = horizontalMode_ == 1 ? -advance / 2.0 : horizontalMode_ == 2 ? -advance : 0.0;
    const double y = verticalMode_ == 1   ? textDescent(run.fonts, height_)
                     : verticalMode_ == 2 ? -height_ / 2.0
                     : verticalMode_ == 3 ? -height_
                                          : 0.0;
    // Any non-default alignment places the text from alignmentPoint_; the default alignment uses
    // position_.
    run.origin = (aligned ? alignmentPoint_ : position_) + run.along * x + run.up * y;
    return {run};
}

ErrorStatus Text::computeGeomExtents(Extents3d& extents) const
{
    extents = textExtents(layout());
    return ErrorStatus::eOk;
}

ErrorStatus Text::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkUniform(transform); status != ErrorStatus::eOk)
        return status;
    const Frame frame = Frame::fromNormal(normal_);
    // The baseline direction is transformed before the normal changes, then measured in the new
    // normal's frame to give the new rotation.
    const Vector3d along =
        transform.transform(frame.xAxis() * std::cos(rotation_) + frame.yAxis() * std::sin(rotation_));
    position_ = transform.transform(position_);
    alignmentPoint_ = transform.transform(alignmentPoint_);
    normal_ = transform.transform(normal_).normal();
    height_ *= transform.scale();
    const Frame image = Frame::fromNormal(normal_);
    rotation_ = normalizeAngle(std::atan2(dot(along, image.yAxis()), dot(along, image.xAxis())));
    return ErrorStatus::eOk;
}

void Text::onAddedToDatabase(Database& database)
{
    Entity::onAddedToDatabase(database);
    // A style id that names no text style record in this database is replaced by the database's
    // standard style.
    if (!database.isKindOf<TextStyleTableRecord>(styleId_))
        styleId_ = database.standardTextStyleId();
}

} // namespace host
