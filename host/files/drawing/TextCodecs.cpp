// Single-line text. Its points stand in the text's plane coordinates in the file and in world coordinates in the
// host; angles are degrees in the file and radians in the host. The file's horizontal alignments "aligned",
// "middle" and "fit" (72 = 3, 4, 5) have no host mode: the host takes the nearest (left, centre/middle, left) and
// the file's codes are written back while the text is not changed.
#include "host/entities/Text.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/PlaneCoordinates.h"

namespace host::dxf {

namespace {

constexpr int kAligned = 3;
constexpr int kMiddle = 4;
constexpr int kFit = 5;
constexpr int kCentre = 1;
constexpr int kVerticalMiddle = 2;

std::unique_ptr<Entity> readText(ObjectReader& reader, ReadContext& context)
{
    auto text = std::make_unique<Text>();
    FieldReader f = reader.subclass("AcDbText");
    FieldReader second = reader.subclass("AcDbText", 1);
    FieldReader& vertical = reader.hasSubclass("AcDbText", 1) ? second : f;
    f.check(text->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + text->normal());
    const Point3d position = f.point(10);
    text->setPosition(planeToWorld(position, text->normal()));
    f.keepExactPoint(10, worldToPlane(text->position(), text->normal()));
    const Tag* height = f.take(40);
    f.check(text->setHeight(height ? height->asReal() : 0.0), height, "the height (group 40)");
    text->setTextString(std::string(f.text(1)));
    text->setRotation(radiansOfDegrees(f.optionalReal(50, 0.0)));
    f.keepExactDegrees(50, text->rotation());
    f.check(text->setWidthFactor(f.optionalReal(41, 1.0)), f.span().find(41), "the width factor");
    text->setOblique(radiansOfDegrees(f.optionalReal(51, 0.0)));
    f.keepExactDegrees(51, text->oblique());
    if (const Tag* style = f.optionalText(7, "Standard"))
        text->setTextStyle(context.textStyle(style->value, *style));
    const std::int64_t horizontal = f.optionalInteger(72, 0);
    const std::int64_t verticalMode = vertical.optionalInteger(73, 0);
    const bool middle = horizontal == kMiddle;
    const bool stretched = horizontal == kAligned || horizontal == kFit;
    f.check(text->setHorizontalMode(middle      ? kCentre
                                    : stretched ? 0
                                                : static_cast<int>(horizontal)),
            f.span().find(72), "the horizontal alignment");
    f.check(text->setVerticalMode(middle ? kVerticalMiddle : static_cast<int>(verticalMode)), vertical.span().find(73),
            "the vertical alignment");
    if (middle || stretched) {
        f.keepExactInteger(72, text->horizontalMode());
        vertical.take(73);
        vertical.keepExactInteger(73, text->verticalMode());
        vertical.keepAbsent(73, text->verticalMode());
    }
    text->setAlignmentPoint(planeToWorld(f.optionalPoint(11, position), text->normal()));
    f.keepExactPoint(11, worldToPlane(text->alignmentPoint(), text->normal()));
    return text;
}

void writeText(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& text = static_cast<const Text&>(entity);
    const Vector3d& normal = text.normal();
    out.subclass("AcDbText");
    fields::point(out, 10, worldToPlane(text.position(), normal));
    out.real(40, text.height()).text(1, text.textString());
    fields::optionalDegrees(out, 50, text.rotation());
    fields::optionalReal(out, 41, text.widthFactor(), 1.0);
    fields::optionalDegrees(out, 51, text.oblique());
    if (text.textStyle() != context.database().standardTextStyleId())
        out.text(7, context.nameOf(text.textStyle()));
    fields::optionalInteger(out, 72, text.horizontalMode(), 0);
    if (text.horizontalMode() != 0 || text.verticalMode() != 0 || text.alignmentPoint() != text.position())
        fields::point(out, 11, worldToPlane(text.alignmentPoint(), normal));
    fields::normal(out, normal);
    out.subclass("AcDbText");
    fields::optionalInteger(out, 73, text.verticalMode(), 0);
}

} // namespace

void addTextCodecs(std::vector<EntityCodec>& table) { table.push_back({"TEXT", typeid(Text), readText, writeText}); }

} // namespace host::dxf
