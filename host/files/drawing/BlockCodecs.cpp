// Block references with their attributes, and attribute definitions. A reference names its block by name (group 2);
// its position is in the plane coordinates of its normal in the file and in world coordinates in the host, its
// rotation in degrees in the file and radians in the host. Its attributes follow it as ATTRIB objects ended by a
// SEQEND, flagged by 66; an attribute is a single-line text with a tag, flags, a field length and its vertical
// alignment in its own subclass (74). References the host cannot hold (to a block the file lacks or to a layout, or
// arrays of rows and columns) are kept as they are, with a note.
#include "host/database/BlockTable.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/drawing/PlaneCoordinates.h"
#include "host/files/drawing/TextFields.h"
#include "host/files/dxf/DxfError.h"

namespace host::dxf {

namespace {

constexpr int kInvisible = 1;
constexpr int kConstant = 2;
constexpr int kVerifiable = 4;
constexpr int kPreset = 8;
constexpr int kVerticalAlignment = 74;

// What attributes and their definitions share after the text: tag, flags the host holds and field length. Gives the
// flags read.
std::int64_t readTagged(FieldReader& f, TaggedText& text)
{
    const Tag* tag = f.take(2);
    f.check(text.setTag(tag ? std::string(tag->value) : std::string()), tag, "the tag (group 2: one word, not empty)");
    const std::int64_t flags = f.integer(70, 0);
    text.setInvisible((flags & kInvisible) != 0);
    text.setConstant((flags & kConstant) != 0);
    const Tag* length = f.span().find(73);
    f.check(text.setFieldLength(static_cast<int>(f.optionalInteger(73, 0))), length, "the field length (group 73)");
    return flags;
}

int heldFlags(const TaggedText& text)
{
    return (text.isInvisible() ? kInvisible : 0) | (text.isConstant() ? kConstant : 0);
}

void writeTagged(ObjectBuilder& out, const TaggedText& text, int flags)
{
    out.text(2, text.tag()).integer(70, flags);
    fields::optionalInteger(out, 73, text.fieldLength(), 0);
    fields::optionalInteger(out, kVerticalAlignment, text.verticalMode(), 0);
}

std::unique_ptr<Attribute> readAttribute(const DxfObject& object, ReadContext& context)
{
    ObjectReader reader(object);
    auto attribute = std::make_unique<Attribute>();
    readEntityProperties(reader, *attribute, context);
    FieldReader f = reader.subclass("AcDbAttribute");
    readTextFields(reader, context, *attribute, f, kVerticalAlignment);
    readTagged(f, *attribute);
    // Verification and preset belong to definitions: the file's bits are kept.
    f.keepExactInteger(70, heldFlags(*attribute));
    attribute->setKeptData(keptGroups({&reader}));
    return attribute;
}

void writeAttribute(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& attribute = static_cast<const Attribute&>(entity);
    writeTextFields(attribute, out, context);
    out.subclass("AcDbAttribute");
    writeTagged(out, attribute, heldFlags(attribute));
}

std::unique_ptr<Entity> readDefinition(ObjectReader& reader, ReadContext& context)
{
    auto definition = std::make_unique<AttributeDefinition>();
    FieldReader f = reader.subclass("AcDbAttributeDefinition");
    readTextFields(reader, context, *definition, f, kVerticalAlignment);
    definition->setPrompt(std::string(f.text(3)));
    const std::int64_t flags = readTagged(f, *definition);
    definition->setVerifiable((flags & kVerifiable) != 0);
    definition->setPreset((flags & kPreset) != 0);
    return definition;
}

int definitionFlags(const AttributeDefinition& definition)
{
    return heldFlags(definition) | (definition.isVerifiable() ? kVerifiable : 0) |
           (definition.isPreset() ? kPreset : 0);
}

void writeDefinition(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& definition = static_cast<const AttributeDefinition&>(entity);
    writeTextFields(definition, out, context);
    out.subclass("AcDbAttributeDefinition").text(3, definition.prompt());
    writeTagged(out, definition, definitionFlags(definition));
}

// The block a reference names, or the null id (with a note) when the host cannot show it: the reference is then kept
// as it is. Nothing of the object is taken here, so that a kept reference keeps all of it.
ObjectId blockOfReference(ObjectReader& reader, ReadContext& context)
{
    const DxfObject& object = reader.object();
    if (reader.hasSubclass("AcDbMInsertBlock")) {
        context.notes().add(object.line, "INSERT: an array of references (rows and columns) is kept as it is (the "
                                         "host has no such reference)");
        return ObjectId();
    }
    const Tag* name = reader.subclass("AcDbBlockReference").span().find(2);
    if (name == nullptr || name->value.empty())
        reader.fail(name, "a block reference without a block name (group 2)");
    const ObjectId block = context.block(name->value);
    const auto* record = dynamic_cast<const BlockTableRecord*>(context.database().peek(block));
    if (record == nullptr || record->isLayout()) {
        context.notes().add(name->line, "INSERT: the block \"" + std::string(name->value) + "\" " +
                                            (record == nullptr ? "is not defined in the file" : "is a layout") +
                                            "; the reference is kept as it is");
        return ObjectId();
    }
    return block;
}

std::unique_ptr<Entity> readReference(ObjectReader& reader, ReadContext& context)
{
    const ObjectId block = blockOfReference(reader, context);
    if (block.isNull())
        return nullptr;
    auto reference = std::make_unique<BlockReference>();
    FieldReader f = reader.subclass("AcDbBlockReference");
    f.take(2);
    f.take(66); // the sequence says whether attributes follow
    reference->setBlockTableRecord(block);
    f.check(reference->setNormal(f.normal()), f.span().find(210), "the extrusion direction");
    f.keepExactPoint(210, Point3d() + reference->normal());
    f.check(reference->setPosition(planeToWorld(f.point(10), reference->normal())), f.span().find(10), "the position");
    f.keepExactPoint(10, worldToPlane(reference->position(), reference->normal()));
    const Vector3d factors(f.optionalReal(41, 1.0), f.optionalReal(42, 1.0), f.optionalReal(43, 1.0));
    const Tag* zero = nullptr;
    for (int code : {41, 42, 43})
        if (const Tag* t = f.span().find(code); zero == nullptr && t != nullptr && t->asReal() == 0.0)
            zero = t;
    f.check(reference->setScaleFactors(factors), zero, "the scale factors (groups 41, 42, 43: none zero)");
    f.check(reference->setRotation(radiansOfDegrees(f.optionalReal(50, 0.0))), f.span().find(50), "the rotation");
    f.keepExactDegrees(50, reference->rotation());
    for (const DxfObject& member : reader.object().sequence) {
        if (member.type != "ATTRIB")
            continue; // the SEQEND is the framework's
        std::unique_ptr<Attribute> attribute = readAttribute(member, context);
        ObjectId ignored;
        reference->appendAttribute(attribute, ignored);
    }
    return reference;
}

void writeReference(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    const auto& reference = static_cast<const BlockReference&>(entity);
    const Vector3d& normal = reference.normal();
    out.subclass("AcDbBlockReference");
    if (!reference.attributeIds().empty())
        out.integer(66, 1);
    out.text(2, context.nameOf(reference.blockTableRecord()));
    fields::point(out, 10, worldToPlane(reference.position(), normal));
    const Vector3d& scale = reference.scaleFactors();
    fields::optionalReal(out, 41, scale.x, 1.0);
    fields::optionalReal(out, 42, scale.y, 1.0);
    fields::optionalReal(out, 43, scale.z, 1.0);
    fields::optionalDegrees(out, 50, reference.rotation());
    fields::normal(out, normal);
}

void writeAttributes(const Entity& entity, std::vector<DxfObject>& sequence, WriteContext& context)
{
    const auto& reference = static_cast<const BlockReference&>(entity);
    const std::vector<ObjectId> ids = reference.attributeIds();
    if (ids.empty())
        return;
    // Attributes of a reference in paper space say so themselves.
    const bool paperSpace = reference.ownerId() == context.database().paperSpaceId();
    for (ObjectId id : ids)
        sequence.push_back(writeEntity(static_cast<const Entity&>(*context.database().peek(id)), reference.handle(),
                                       paperSpace, context));
    sequence.push_back(writeSequenceEnd(reference, context));
}

std::vector<ObjectId> attributesOf(const Entity& entity)
{
    return static_cast<const BlockReference&>(entity).attributeIds();
}

} // namespace

void addBlockCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"INSERT", typeid(BlockReference), readReference, writeReference, writeAttributes, attributesOf});
    // Read only inside a reference's sequence: an ATTRIB on its own is kept as it is.
    table.push_back({"ATTRIB", typeid(Attribute), nullptr, writeAttribute});
    table.push_back({"ATTDEF", typeid(AttributeDefinition), readDefinition, writeDefinition});
}

} // namespace host::dxf
