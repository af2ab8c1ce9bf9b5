#include "host/entities/MText.h"

#include "host/database/Database.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/MTextContent.h"
#include "host/geometry/Frame.h"

#include <cmath>

namespace host {

MText::MText(const Point3d& location, const std::string& contents, ObjectId styleId, double textHeight)
    : location_(location), contents_(contents),
      textHeight_(textHeight > 0.0 || !std::isfinite(textHeight) ? textHeight : kDefaultTextHeight), styleId_(styleId)
{}

ErrorStatus MText::setLocation(const Point3d& p) { return assignInRange(location_, p); }

ErrorStatus MText::setWidth(double width)
{
    const ErrorStatus status = widthStatus(width);
    return status == ErrorStatus::eOk ? assign(width_, width) : status;
}

ErrorStatus MText::setAttachment(int attachment)
{
    return attachment < kTopLeft || attachment > kBottomRight ? ErrorStatus::eInvalidInput
                                                              : assign(attachment_, attachment);
}

ErrorStatus MText::setRotation(double angle)
{
    const ErrorStatus status = checkInRange(angle);
    return status == ErrorStatus::eOk ? assign(rotation_, normalizeAngle(angle)) : status;
}

ErrorStatus MText::setLineSpacingFactor(double factor)
{
    return factor >= kMinLineSpacingFactor && factor <= kMaxLineSpacingFactor ? assign(lineSpacingFactor_, factor)
                                                                              : ErrorStatus::eInvalidInput;
}

ErrorStatus MText::setTextStyle(ObjectId styleId)
{
    if (database() != nullptr && !database()->isKindOf<TextStyleTableRecord>(styleId))
        return styleId.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eWrongObjectType;
    return assign(styleId_, styleId);
}

ErrorStatus MText::setNormal(const Vector3d& n) { return assignNormal(normal_, n); }

std::string MText::text() const
{
    std::string joined;
    for (const std::string& paragraph : mtextParagraphs(contents_))
        joined += paragraph + "\n";
    joined.pop_back(); // there is always one paragraph
    return joined;
}

Vector3d MText::direction() const
{
    const Frame frame = Frame::fromNormal(normal_);
    return frame.xAxis() * std::cos(rotation_) + frame.yAxis() * std::sin(rotation_);
}

std::vector<TextRun> MText::layout() const
{
    const fonts::StyleFonts fonts = styleFonts(database(), styleId_);
    const auto advanceOf = [&](std::string_view text) { return measureText(text, fonts, textHeight_, 1.0).advance; };
    std::vector<std::string> lines;
    for (const std::string& paragraph : mtextParagraphs(contents_))
        for (std::string& line : breakLines(paragraph, width_, advanceOf))
            lines.push_back(std::move(line));

    const Vector3d along = direction();
    const Vector3d up = cross(normal_, along);
    const double spacing = kMTextLineSpacing * textHeight_ * lineSpacingFactor_;
    const double block = textHeight_ + spacing * static_cast<double>(lines.size() - 1);
    const int row = (attachment_ - 1) / 3;    // 0 top, 1 middle, 2 bottom
    const int column = (attachment_ - 1) % 3; // 0 left, 1 centre, 2 right
    const double firstBaseline = row == 0 ? -textHeight_ : row == 1 ? block / 2.0 - textHeight_ : block - textHeight_;

    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextRun run;
        run.text = lines[i];
        run.fonts = fonts;
        run.height = textHeight_;
        run.along = along;
        run.up = up;
        run.measure = measureText(run.text, fonts, textHeight_, 1.0);
        const double x = column == 1 ? -run.measure.advance / 2.0 : column == 2 ? -run.measure.advance : 0.0;
        run.origin = location_ + along * x + up * (firstBaseline - spacing * static_cast<double>(i));
        runs.push_back(std::move(run));
    }
    return runs;
}

ErrorStatus MText::computeGeomExtents(Extents3d& extents) const
{
    extents = textExtents(layout());
    return ErrorStatus::eOk;
}

ErrorStatus MText::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkUniform(transform); status != ErrorStatus::eOk)
        return status;
    const Vector3d along = transform.transform(direction());
    location_ = transform.transform(location_);
    normal_ = transform.transform(normal_).normal();
    textHeight_ *= transform.scale();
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
