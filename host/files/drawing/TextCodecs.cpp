// Single-line and multi-line text. A single-line text's points stand in the text's plane coordinates in the file
// and in world coordinates in the host; a multi-line text's location is in world coordinates in both. Angles are
// degrees in the file and radians in the host. The file's horizontal alignments "aligned",
// "middle" and "fit" (72 = 3, 4, 5) have no host mode: the host takes the nearest (left, centre/middle, left) and
// the file's codes are written back while the text is not changed.
#include "host/entities/MText.h"
#include "host/entities/Text.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/PlaneCoordinates.h"
#include "host/files/drawing/TextFields.h"

#include <cmath>

namespace host::dxf {

namespace {

// Group 72 values that have no host mode: aligned, middle and fit.
constexpr int kAligned = 3;
constexpr int kMiddle = 4;
constexpr int kFit = 5;
// What middle becomes in the host: centred horizontally (1) and middle vertically (2).
constexpr int kCentre = 1;
constexpr int kVerticalMiddle = 2;
// Longer multi-line contents go in 3 groups of this many bytes before the last piece in group 1, as readers expect.
constexpr std::size_t kTextChunk = 250;

std::unique_ptr<Entity> readText(ObjectReader& reader, ReadContext& context)
{
    auto text = std::make_unique<Text>();
    // The vertical alignment is read from a second AcDbText subclass when the entry has one, else
    // from the first.
    FieldReader vertical = reader.subclass("AcDbText", reader.hasSubclass("AcDbText", 1) ? 1 : 0);
    readTextFields(reader, context, *text, vertical, 73);
    return text;
}

void writeText(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& text = static_cast<const Text&>(entity);
    writeTextFields(text, out, context);
    out.subclass("AcDbText");
    // Group 73 follows a second AcDbText marker, and is left out when 0.
    fields::optionalInteger(out, 73, text.verticalMode(), 0);
}

std::unique_ptr<Entity> readMText(ObjectReader& reader, ReadContext& context)
{
    auto text = std::make_unique<MText>();
    FieldReader f = reader.subclass("AcDbMText");
    f.check(text->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + text->normal());
    f.check(text->setLocation(f.point(10)), f.span().find(10), "the location");
    const Tag* height = f.take(40);
    // A missing group 40 gives a height of 0, which setTextHeight then judges.
    f.check(text->setTextHeight(height ? height->asReal() : 0.0), height, "the height (group 40)");
    f.check(text->setWidth(f.optionalReal(41, 0.0)), f.span().find(41), "the reference width (group 41)");
    // Without group 71, the attachment is that of a default MText.
    f.check(text->setAttachment(static_cast<int>(f.integer(71, MText().attachment()))), f.span().find(71),
            "the attachment (group 71)");
    std::string contents;
    // Contents are every untaken group 3 in file order, then group 1 last. For example, pieces of
    // 250, 250 and 40 bytes rejoin as 540 bytes.
    for (const Tag& t : f.span())
        if (t.code == 3 && !reader.isTaken(t)) {
            contents += t.value;
            f.taken(t);
        }
    contents += f.text(1);
    text->setContents(contents);
    if (const Tag* style = f.optionalText(7, "Standard"))
        text->setTextStyle(context.textStyle(style->value, *style));
    // A rotation in group 50 wins; group 11 is read only when 50 is absent.
    if (const Tag* rotation = f.span().find(50)) {
        f.check(text->setRotation(radiansOfDegrees(f.real(50))), rotation, "the rotation (group 50)");
        f.keepExactDegrees(50, text->rotation());
    } else if (const Tag* axis = f.span().find(11)) {
        // The x axis in world coordinates instead of an angle: its angle in the text's plane.
        const Point3d inPlane = worldToPlane(f.point(11), text->normal());
        // For example, an axis (0,1,0) under the normal (0,0,1) gives atan2(1,0), a rotation of
        // π/2.
        f.check(text->setRotation(std::atan2(inPlane.y, inPlane.x)), axis, "the direction (group 11)");
    }
    return text;
}

// Contents in pieces of at most kTextChunk bytes, never inside a character; line feeds as paragraph breaks, since
// a DXF value cannot hold one.
std::vector<std::string> contentPieces(const std::string& contents)
{
    // Each line feed becomes "\P" and each carriage return is dropped, so "a\r\nb" becomes "a\Pb".
    std::string text;
    for (char c : contents)
        text += c == '\n' ? std::string("\\P") : c == '\r' ? std::string() : std::string(1, c);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The loop runs while more than kTextChunk bytes remain. The cut backs off over UTF-8
    // continuation bytes (10xxxxxx), so it falls before a lead byte. For example, in 252 bytes
    // with a 2-byte character at 249–250, text[250] is a continuation byte, so the pieces are 249
    // and 3 bytes.
    while (text.size() - start > kTextChunk) {
        std::size_t end = start + kTextChunk;
        while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    // The last piece is always pushed, even when empty, so pieces.back() below has an element.
    pieces.push_back(text.substr(start));
    return pieces;
}

void writeMText(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& text = static_cast<const MText&>(entity);
    out.subclass("AcDbMText");
    fields::point(out, 10, text.location());
    out.real(40, text.textHeight());
    fields::optionalReal(out, 41, text.width(), 0.0);
    out.integer(71, text.attachment());
    const std::vector<std::string> pieces = contentPieces(text.contents());
    // Every piece but the last goes in group 3 and the last in group 1, the order readMText joins
    // them in.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        out.text(3, pieces[i]);
    out.text(1, pieces.back());
    // Group 7 is written only for a style other than Standard, since the reader takes a missing 7
    // as Standard.
    if (text.textStyle() != context.database().standardTextStyleId())
        out.text(7, context.nameOf(text.textStyle()));
    fields::normal(out, text.normal());
    fields::optionalDegrees(out, 50, text.rotation());
}

} // namespace

// Reads the AcDbText fields shared by single-line text and the entities that pass in their own
// vertical reader and group code. The position comes in plane coordinates and is stored in world
// coordinates under the normal, so the normal must be set first.
void readTextFields(ObjectReader& reader, ReadContext& context, Text& text, FieldReader& vertical, int verticalCode)
{
    FieldReader f = reader.subclass("AcDbText");
    f.check(text.setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + text.normal());
    // Kept in plane coordinates as the default for a missing alignment point (group 11).
    const Point3d position = f.point(10);
    f.check(text.setPosition(planeToWorld(position, text.normal())), f.span().find(10), "the position");
    f.keepExactPoint(10, worldToPlane(text.position(), text.normal()));
    const Tag* height = f.take(40);
    f.check(text.setHeight(height ? height->asReal() : 0.0), height, "the height (group 40)");
    text.setTextString(std::string(f.text(1)));
    f.check(text.setRotation(radiansOfDegrees(f.optionalReal(50, 0.0))), f.span().find(50), "the rotation");
    f.keepExactDegrees(50, text.rotation());
    f.check(text.setWidthFactor(f.optionalReal(41, 1.0)), f.span().find(41), "the width factor");
    f.check(text.setOblique(radiansOfDegrees(f.optionalReal(51, 0.0))), f.span().find(51), "the oblique angle");
    f.keepExactDegrees(51, text.oblique());
    if (const Tag* style = f.optionalText(7, "Standard"))
        text.setTextStyle(context.textStyle(style->value, *style));
    // Mapping, worked through: 72=4 gives horizontal 1 and vertical 2, whatever group 73 says.
    // 72=3 or 5 gives horizontal 0 with the file's vertical. Any other value passes through as it
    // stands.
    const std::int64_t horizontal = f.optionalInteger(72, 0);
    const std::int64_t verticalMode = vertical.optionalInteger(verticalCode, 0);
    const bool middle = horizontal == kMiddle;
    const bool stretched = horizontal == kAligned || horizontal == kFit;
    f.check(text.setHorizontalMode(middle      ? kCentre
                                   : stretched ? 0
                                               : static_cast<int>(horizontal)),
            f.span().find(72), "the horizontal alignment");
    f.check(text.setVerticalMode(middle ? kVerticalMiddle : static_cast<int>(verticalMode)),
            vertical.span().find(verticalCode), "the vertical alignment");
    // For the mapped cases, the file's own 72 and vertical group are kept for writing back.
    // keepAbsent covers a file that had no vertical group at all.
    if (middle || stretched) {
        f.keepExactInteger(72, text.horizontalMode());
        vertical.take(verticalCode);
        vertical.keepExactInteger(verticalCode, text.verticalMode());
        vertical.keepAbsent(verticalCode, text.verticalMode());
    }
    // A missing group 11 falls back to the position read from group 10.
    f.check(text.setAlignmentPoint(planeToWorld(f.optionalPoint(11, position), text.normal())), f.span().find(11),
            "the alignment point");
    f.keepExactPoint(11, worldToPlane(text.alignmentPoint(), text.normal()));
}

void writeTextFields(const Text& text, ObjectBuilder& out, WriteContext& context)
{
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
    // Group 11 is left out only when both modes are 0 and the alignment point equals the position,
    // which is what the reader assumes when 11 is missing.
    if (text.horizontalMode() != 0 || text.verticalMode() != 0 || text.alignmentPoint() != text.position())
        fields::point(out, 11, worldToPlane(text.alignmentPoint(), normal));
    fields::normal(out, normal);
}

// TEXT and MTEXT, each matched to its host type for reading and writing.
void addTextCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"TEXT", typeid(Text), readText, writeText});
    table.push_back({"MTEXT", typeid(MText), readMText, writeMText});
}

} // namespace host::dxf
