#include "host/entities/MText.h"

#include "host/database/Database.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/Text.h"
#include "host/geometry/Frame.h"

#include <algorithm>
#include <cmath>

namespace host {

MText::MText(const Point3d& location, const std::string& contents, double height)
    : location_(location), contents_(contents), height_(height > 0.0 ? height : kDefaultTextHeight)
{}

ErrorStatus MText::setAttachment(int attachment)
{
    return attachment < 1 || attachment > 9 ? ErrorStatus::eInvalidInput : assign(attachment_, attachment);
}

ErrorStatus MText::setRotation(double angle)
{
    return std::isfinite(angle) ? assign(rotation_, normalizeAngle(angle)) : ErrorStatus::eInvalidInput;
}

ErrorStatus MText::setTextStyle(ObjectId styleId)
{
    if (database() != nullptr && !database()->isKindOf<TextStyleTableRecord>(styleId))
        return styleId.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eWrongObjectType;
    return assign(styleId_, styleId);
}

std::vector<std::string> MText::lines() const
{
    std::vector<std::string> result(1);
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        if (contents_[i] == '\n') {
            result.emplace_back();
        } else if (contents_[i] == '\\' && i + 1 < contents_.size() && contents_[i + 1] == 'P') {
            result.emplace_back();
            ++i;
        } else {
            result.back() += contents_[i];
        }
    }
    return result;
}

ErrorStatus MText::getGeomExtents(Extents3d& extents) const
{
    const std::vector<std::string> rows = lines();
    double boxWidth = width_;
    for (const std::string& row : rows)
        boxWidth = std::max(boxWidth, textAdvance(row, height_, 1.0));
    const double boxHeight = height_ * (1.0 + kMTextLineSpacing * static_cast<double>(rows.size() - 1));
    // The location's place on the box: column 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom.
    const int column = (attachment_ - 1) % 3;
    const int row = (attachment_ - 1) / 3;
    const double left = -boxWidth * column / 2.0;
    const double top = boxHeight * row / 2.0;
    const Frame frame = Frame::fromNormal(normal_);
    const Vector3d along = frame.xAxis() * std::cos(rotation_) + frame.yAxis() * std::sin(rotation_);
    const Vector3d up = cross(frame.normal(), along);
    extents = Extents3d();
    for (double u : {left, left + boxWidth})
        for (double v : {top, top - boxHeight})
            extents.add(location_ + along * u + up * v);
    return ErrorStatus::eOk;
}

ErrorStatus MText::transformBy(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkUniform(transform); status != ErrorStatus::eOk)
        return status;
    const Frame frame = Frame::fromNormal(normal_);
    const Vector3d along =
        transform.transform(frame.xAxis() * std::cos(rotation_) + frame.yAxis() * std::sin(rotation_));
    location_ = transform.transform(location_);
    normal_ = transform.transform(normal_).normal();
    height_ *= transform.scale();
    width_ *= transform.scale();
    const Frame image = Frame::fromNormal(normal_);
    rotation_ = normalizeAngle(std::atan2(dot(along, image.yAxis()), dot(along, image.xAxis())));
    return ErrorStatus::eOk;
}

void MText::onAddedToDatabase(Database& database)
{
    Entity::onAddedToDatabase(database);
    if (!database.isKindOf<TextStyleTableRecord>(styleId_))
        styleId_ = database.standardTextStyleId();
}

} // namespace host
