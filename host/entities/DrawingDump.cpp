/*
 * Renders every object of a database as one text line, in the order the database lists them.
 * Writer gathers space-separated tokens, and each helper tests the object against one kind after
 * another with dynamic_cast. The tests are independent, not an if-else chain, so an object that
 * matches several kinds gets each matching group in the order the tests run. Each line has the
 * common header first, then the record fields, then the entity fields, then the text fields.
 * Doubles are printed with enough digits to tell any two apart, so equal lines mean equal stored
 * values.
 */
#include "host/entities/DrawingDump.h"

#include "host/database/BlockTable.h"
#include "host/database/Dictionary.h"
#include "host/database/DrawOrderTable.h"
#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/TextStyleTable.h"
#include "host/database/Xrecord.h"
#include "host/entities/Arc.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Vertex.h"

#include <cstdio>
#include <sstream>

namespace host {
namespace {

// Each token is written with a leading space, so every line starts with one space.
class Writer {
public:
    Writer& operator<<(const std::string& text)
    {
        out_ << ' ' << text;
        return *this;
    }
    Writer& operator<<(const char* text) { return *this << std::string(text); }
    Writer& operator<<(double value)
    {
        char text[32];
        // Seventeen significant digits separate any two distinct doubles, so 0.1 prints as
        // 0.10000000000000001 and rounding can never make two different states look alike.
        std::snprintf(text, sizeof text, "%.17g", value);
        return *this << std::string(text);
    }
    Writer& operator<<(int value) { return *this << std::to_string(value); }
    Writer& operator<<(bool value) { return *this << (value ? "1" : "0"); }
    // Ids print as '#' and their numeric value, which tells them apart from plain integers in the
    // same line.
    Writer& operator<<(ObjectId id) { return *this << ("#" + std::to_string(id.value)); }
    Writer& operator<<(const Point3d& p) { return *this << p.x << p.y << p.z; }
    Writer& operator<<(const Vector3d& v) { return *this << v.x << v.y << v.z; }
    Writer& operator<<(const Point2d& p) { return *this << p.x << p.y; }
    Writer& operator<<(const DataList& list)
    {
        // Every value prints all of its fields whatever its code, with the opening parenthesis
        // fused to the code. Bytes are given only by their count.
        for (const DataValue& v : list) {
            *this << ("(" + std::to_string(v.code)) << v.real << v.point << static_cast<int>(v.integer) << v.text
                  << v.id << static_cast<int>(v.bytes.size()) << ")";
        }
        return *this;
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// The name is printed for any symbol table record, so a layer, linetype, style or block record
// shows its name before its own fields.
void describeRecord(const DbObject& object, Writer& w)
{
    if (const auto* record = dynamic_cast<const SymbolTableRecord*>(&object))
        w << record->name();
    if (const auto* layer = dynamic_cast<const LayerTableRecord*>(&object))
        w << static_cast<int>(layer->colorIndex()) << layer->linetypeId() << layer->lineweight() << layer->isOff()
          << layer->isFrozen() << layer->isLocked();
    if (const auto* linetype = dynamic_cast<const LinetypeTableRecord*>(&object)) {
        w << linetype->description();
        for (double dash : linetype->dashes())
            w << dash;
    }
    if (const auto* style = dynamic_cast<const TextStyleTableRecord*>(&object))
        w << style->fileName() << style->textSize() << style->xScale();
    if (const auto* block = dynamic_cast<const BlockTableRecord*>(&object)) {
        w << block->origin();
        for (ObjectId id : block->entityIds(true))
            w << id;
    }
    // A table lists its record ids only, and each record gets its own line elsewhere in the dump.
    if (const auto* table = dynamic_cast<const SymbolTable*>(&object))
        for (ObjectId id : table->recordIds(true))
            w << id;
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(&object))
        for (const auto& [key, id] : dictionary->entries())
            w << key << id;
    if (const auto* record = dynamic_cast<const Xrecord*>(&object))
        w << record->data();
    // The draw order is printed as stored, so a change in order alone shows up in the text.
    if (const auto* order = dynamic_cast<const DrawOrderTable*>(&object))
        for (ObjectId id : order->drawOrder())
            w << id;
}

// Text fields come first, then tagged-text fields, then the prompt. An object of a kind that
// matches several of these tests gets each group in that order.
void describeText(const DbObject& object, Writer& w)
{
    if (const auto* text = dynamic_cast<const Text*>(&object))
        w << text->position() << text->alignmentPoint() << text->textString() << text->height() << text->rotation()
          << text->widthFactor() << text->textStyle() << text->horizontalMode() << text->verticalMode()
          << text->normal();
    if (const auto* tagged = dynamic_cast<const TaggedText*>(&object))
        w << tagged->tag() << tagged->isInvisible() << tagged->isConstant() << tagged->fieldLength();
    if (const auto* definition = dynamic_cast<const AttributeDefinition*>(&object))
        w << definition->prompt();
    if (const auto* mtext = dynamic_cast<const MText*>(&object))
        w << mtext->location() << mtext->contents() << mtext->textHeight() << mtext->width() << mtext->attachment()
          << mtext->rotation() << mtext->normal() << mtext->textStyle();
}

void describeEntity(const DbObject& object, Writer& w)
{
    // Objects that are not entities stop here, so they carry only the header and record fields.
    const auto* entity = dynamic_cast<const Entity*>(&object);
    if (entity == nullptr)
        return;
    // Index, true-colour flag and RGB are all written, so a change to any part of the colour is
    // seen.
    w << entity->layerId() << static_cast<int>(entity->color().index) << entity->color().isTrueColor
      << static_cast<int>(entity->color().rgb()) << entity->linetypeId() << entity->linetypeScale()
      << entity->lineweight() << entity->isVisible();
    if (const auto* line = dynamic_cast<const Line*>(&object))
        w << line->startPoint() << line->endPoint();
    // An object matching both this test and the arc test prints centre, radius and normal before
    // its angles.
    if (const auto* circular = dynamic_cast<const CircularCurve*>(&object))
        w << circular->center() << circular->radius() << circular->normal();
    if (const auto* arc = dynamic_cast<const Arc*>(&object))
        w << arc->startAngle() << arc->endAngle();
    if (const auto* ellipse = dynamic_cast<const Ellipse*>(&object))
        w << ellipse->center() << ellipse->majorAxis() << ellipse->radiusRatio() << ellipse->startParam()
          << ellipse->endParam();
    if (const auto* point = dynamic_cast<const PointEntity*>(&object))
        w << point->position();
    if (const auto* polyline = dynamic_cast<const LightweightPolyline*>(&object)) {
        w << polyline->isClosed() << polyline->elevation() << polyline->normal();
        for (const LwVertex& v : polyline->vertices())
            w << v.point << v.bulge << v.startWidth << v.endWidth;
    }
    // Only the polyline's own fields are written here. Its vertices are objects of their own and
    // are matched by the vertex tests on their own lines.
    if (const auto* polyline = dynamic_cast<const Polyline2d*>(&object))
        w << polyline->isClosed() << polyline->elevation() << polyline->normal();
    if (const auto* vertex = dynamic_cast<const Vertex2d*>(&object))
        w << vertex->position() << vertex->bulge() << vertex->startWidth() << vertex->endWidth();
    if (const auto* vertex = dynamic_cast<const Vertex3d*>(&object))
        w << vertex->position();
    // Attribute ids are listed here, and each attribute object is written on its own line.
    if (const auto* reference = dynamic_cast<const BlockReference*>(&object)) {
        w << reference->blockTableRecord() << reference->position() << reference->scaleFactors()
          << reference->rotation() << reference->normal();
        for (ObjectId id : reference->attributeIds())
            w << id;
    }
    describeText(object, w);
}

} // namespace

// Objects are written one line each, every line ending with a newline, so a database with no
// objects gives an empty string.
std::string dumpDrawing(const Database& database)
{
    std::string dump;
    for (ObjectId id : database.objectIds()) {
        const DbObject& object = *database.peek(id);
        Writer w;
        // Erased objects are still written, with their erased flag, so an erase shows up as a
        // change to that flag, not a missing line.
        w << id << object.typeName() << object.handleText() << object.ownerId() << object.isErased()
          << object.extensionDictionary() << object.xData();
        describeRecord(object, w);
        describeEntity(object, w);
        dump += w.text() + "\n";
    }
    return dump;
}

} // namespace host
