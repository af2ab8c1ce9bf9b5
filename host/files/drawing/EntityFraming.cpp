#include "host/files/drawing/EntityFraming.h"

#include "host/entities/ProxyEntity.h"
#include "host/files/drawing/AttachedData.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/drawing/KeptDxf.h"
#include "host/files/drawing/KeptSections.h"
#include "host/files/dxf/DxfError.h"

#include <optional>

namespace host::dxf {

namespace {

// Group 67 is written as 1 only for paper space; read as absent or 0 it means model space.
constexpr int kPaperSpace = 67;

// A SEQEND: owner and layer are its polyline's or block reference's; the rest (its handle too) is kept with the
// entity.
void readSequenceEnd(ObjectReader& reader)
{
    FieldReader common = reader.common();
    // Owner and layer are taken so they are not kept; the SEQEND's other groups, handle 5
    // included, become kept groups in readEntity.
    common.take(330);
    reader.subclass("AcDbEntity").take(8);
}

// The proxy keeps all groups reading left plus the object's whole sequence, as one kept object in
// the Groups role; writeEntity later replays that sequence.
std::shared_ptr<const KeptData> keptOfProxy(ObjectReader& reader)
{
    DxfObject rest = reader.leftovers();
    rest.sequence = reader.object().sequence;
    return std::make_shared<const KeptDxf>(KeptRole::Groups, std::vector<DxfObject>{rest});
}

// A copy of a kept object with that handle and owner (a copy of a kept entity lost its members' own).
DxfObject reframed(const DxfObject& kept, std::uint64_t handle, std::uint64_t owner, DxfDocument& doc)
{
    ObjectBuilder b(doc, kept.type);
    b.handle(handle);
    const TagSpan common = kept.common();
    // Handle (5) and owner (330) are replaced; the other common groups and every group after the
    // common part are copied as they are.
    for (const Tag& t : common)
        if (t.code != 5 && t.code != 330)
            b.copy(t);
    b.owner(owner);
    for (const Tag& t : TagSpan(common.end(), kept.all().end()))
        b.copy(t);
    return b.build();
}

} // namespace

bool readEntityProperties(ObjectReader& reader, Entity& entity, ReadContext& context)
{
    FieldReader common = reader.common();
    // Handle and owner are marked read so they do not end up among the kept groups; takeFileHandle
    // applies the handle once the entity is in the database.
    common.take(5);
    common.take(330);
    readAttachedData(reader, entity, context);
    FieldReader f = reader.subclass("AcDbEntity");
    const Tag* layer = f.take(8);
    // Without a layer group the entity goes on layer 0; a named layer is resolved by name through
    // the context.
    entity.setLayer(layer ? context.layer(layer->value, *layer) : context.database().layerZeroId());
    if (const Tag* linetype = f.take(6))
        entity.setLinetype(context.linetype(linetype->value, *linetype));
    Color color = entity.color();
    // The index defaults to ByLayer when 62 is absent; 420 packs true colour as 0xRRGGBB, e.g.
    // 0xFF8000 gives red 255, green 128, blue 0.
    color.index = static_cast<short>(f.optionalInteger(62, kColorByLayer));
    if (const Tag* rgb = f.take(420)) {
        const std::int32_t value = rgb->asInt32();
        color.isTrueColor = true;
        color.red = static_cast<std::uint8_t>((value >> 16) & 0xFF);
        color.green = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        color.blue = static_cast<std::uint8_t>(value & 0xFF);
    }
    // Each setter's result goes to check with the tag that supplied the value, null when the
    // default was used.
    f.check(entity.setColor(color), f.span().find(62), "the colour");
    const Tag* weight = f.span().find(370);
    f.check(entity.setLineweight(static_cast<int>(f.optionalInteger(370, kLineweightByLayer))), weight,
            "the lineweight");
    const Tag* scale = f.span().find(48);
    f.check(entity.setLinetypeScale(f.optionalReal(48, 1.0)), scale, "the linetype scale");
    // Group 60 is 0 for visible; absent counts as visible, any other value as invisible.
    entity.setVisibility(f.optionalInteger(60, 0) == 0);
    return f.integer(kPaperSpace, 0) != 0;
}

namespace {

// The defaults passed here are the ones readEntityProperties assumes for an absent group, so
// values read and written again match; linetype 6 is written only when not ByLayer.
void writeEntityFields(ObjectBuilder& out, const Entity& entity, bool paperSpace, WriteContext& context)
{
    out.subclass("AcDbEntity");
    if (paperSpace)
        out.integer(kPaperSpace, 1);
    out.text(8, context.nameOf(entity.layerId()));
    if (entity.linetypeId() != context.database().byLayerLinetypeId())
        out.text(6, context.nameOf(entity.linetypeId()));
    const Color& color = entity.color();
    fields::optionalInteger(out, 62, color.index, kColorByLayer);
    // True colour goes in 420 in addition to the index in 62.
    if (color.isTrueColor)
        out.integer(420, static_cast<std::int32_t>(color.rgb()));
    fields::optionalInteger(out, 370, entity.lineweight(), kLineweightByLayer);
    fields::optionalReal(out, 48, entity.linetypeScale(), 1.0);
    fields::optionalInteger(out, 60, entity.isVisible() ? 0 : 1, 0);
}

// The entities written in place of one: the first takes its handle and extended data, the others follow it.
DxfObject writeStandIns(const Entity& entity, const std::vector<std::unique_ptr<Entity>>& parts, std::uint64_t owner,
                        bool paperSpace, WriteContext& context)
{
    DxfObject first;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Entity& part = *parts[i];
        ObjectBuilder out(context.doc(), part.typeName());
        out.handle(i == 0 ? entity.handle() : context.newHandle()).owner(owner);
        writeEntityFields(out, part, paperSpace, context);
        codecOf(part)->write(part, out, context);
        if (i == 0)
            writeExtendedData(out, entity);
        if (i == 0)
            first = out.build();
        else
            first.sequence.push_back(out.build());
    }
    return first;
}

} // namespace

void writeEntityProperties(ObjectBuilder& out, const Entity& entity, std::uint64_t owner, bool paperSpace,
                           WriteContext& context)
{
    // Handle, owner and the rest of the framing go through context.start, paired with
    // context.finish in writeEntity.
    context.start(out, entity, owner);
    writeEntityFields(out, entity, paperSpace, context);
}

EntityRead readEntity(const DxfObject& object, ReadContext& context)
{
    ObjectReader reader(object);
    // A known type whose reader returns null (a variant the host has no kind for) becomes a proxy
    // just like an unknown type.
    const EntityCodec* codec = codecOfType(object.type);
    EntityRead read;
    if (codec)
        read.entity = codec->read(reader, context);
    const bool proxy = read.entity == nullptr;
    if (proxy)
        read.entity = std::make_unique<ProxyEntity>(std::string(object.type));
    // Properties are read for proxies too, so a kept entity still carries its layer, colour and
    // visibility.
    read.paperSpace = readEntityProperties(reader, *read.entity, context);
    if (proxy) {
        if (object.type == "ATTRIB")
            context.notes().add(object.line, "an ATTRIB that follows no block reference is kept as it is");
        read.entity->setKeptData(keptOfProxy(reader));
        return read;
    }
    std::optional<ObjectReader> end;
    // Only a sequence ending in SEQEND is read here; its remaining groups are kept beside the
    // entity's own.
    if (!object.sequence.empty() && object.sequence.back().type == "SEQEND") {
        end.emplace(object.sequence.back());
        readSequenceEnd(*end);
    }
    read.entity->setKeptData(keptGroups({&reader, end ? &*end : nullptr}));
    return read;
}

DxfObject writeEntity(const Entity& entity, std::uint64_t owner, bool paperSpace, WriteContext& context)
{
    const EntityCodec* standing = codecOf(entity);
    if (standing && standing->standIns)
        if (const std::vector<std::unique_ptr<Entity>> parts = standing->standIns(entity); !parts.empty())
            return writeStandIns(entity, parts, owner, paperSpace, context);
    ObjectBuilder out(context.doc(), entity.typeName());
    writeEntityProperties(out, entity, owner, paperSpace, context);
    const EntityCodec* codec = codecOf(entity);
    if (codec)
        codec->write(entity, out, context);
    DxfObject written = context.finish(out, entity);
    // A codec writes its own sequence; only an entity without a codec replays the sequence kept
    // from the file, each member under its claimed file handle and owned by the entity.
    if (codec && codec->writeSequence) {
        codec->writeSequence(entity, written.sequence, context);
    } else if (const KeptDxf* kept = keptDxf(entity.keptData().get(), KeptRole::Groups);
               !codec && kept && !kept->objects().empty()) {
        // A kept entity's own sequence goes back as it was, owned by the entity.
        for (const DxfObject& member : kept->objects().front().sequence)
            written.sequence.push_back(
                reframed(member, context.claimHandle(member.handle()), entity.handle(), context.doc()));
    }
    return written;
}

DxfObject writeSequenceEnd(const Entity& owner, WriteContext& context)
{
    ObjectBuilder end(context.doc(), "SEQEND");
    // The SEQEND's handle comes from its owner through the context, and it carries the owner's
    // layer, the fields readSequenceEnd takes.
    end.handle(context.partHandle(owner, "SEQEND"))
        .owner(owner.handle())
        .subclass("AcDbEntity")
        .text(8, context.nameOf(owner.layerId()));
    return context.finish(end, owner);
}

void takeFileHandle(const DxfObject& object, ObjectId id, ReadContext& context)
{
    const std::uint64_t handle = object.handle();
    // Handle 0 means the object had no handle in the file; the database's own handle stays.
    if (handle == 0)
        return;
    const ErrorStatus status = context.database().setHandle(id, handle);
    // Only a duplicate throws; any other status from setHandle is passed over.
    if (status == ErrorStatus::eDuplicateRecordName)
        throw DxfError(object.line, std::string(object.type) + ": the handle " +
                                        std::string(object.commonTag(5) ? object.commonTag(5)->value : "") +
                                        " belongs to another object of the file");
}

void takeFileHandles(const DxfObject& object, const Entity& entity, ObjectId id, ReadContext& context)
{
    takeFileHandle(object, id, context);
    const EntityCodec* codec = codecOf(entity);
    if (!codec || !codec->members)
        return;
    const std::vector<ObjectId> members = codec->members(entity);
    // Members are matched to the file's sequence by position, skipping SEQEND; e.g. vertices V1,
    // V2 and a SEQEND give V1's handle to members[0] and V2's to members[1], and file objects
    // beyond the members get no handle.
    std::size_t next = 0;
    for (const DxfObject& member : object.sequence)
        if (member.type != "SEQEND" && next < members.size())
            takeFileHandle(member, members[next++], context);
}

} // namespace host::dxf
