/*
 * Places block references with their attributes, finds blocks by name, reads and rewrites
 * attribute texts, defines blocks from copies and explodes references as they are shown. Changes
 * of several steps run in inTransaction, which passes the started transaction to a lambda and ends
 * or aborts it on the returned status, or in atomically, which aborts when the optional is empty.
 * Either way, a refusal inside leaves the drawing as it was. Objects inside these transactions are
 * opened through the transaction, while single reads use openAs.
 */
#include "terrain/core/HostCallsBlocks.h"

#include "host/database/BlockTable.h"
#include "host/entities/Append.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Text.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsAtomic.h"

#include <algorithm>
#include <cmath>

namespace terrain::detail {

using host::ErrorStatus;
using host::OpenMode;

namespace {

using host::firstFailure;

// The reference in memory. Its normal is the world's z axis as the user system sees it, taken as a direction: the
// point (0, 0, 1) with the user origin subtracted would tilt the reference wherever that origin is not the world's.
ErrorStatus placeReference(const Drawing& drawing, host::BlockReference& reference, EntityId definition,
                           const Placement& placement)
{
    const host::Point3d up = drawing.convert({0, 0, 1}, host::CoordSpace::World, host::CoordSpace::User, true);
    // The braced list evaluates every setter in order before firstFailure sees any status, so all
    // of them are called even after a refusal.
    return firstFailure({reference.setBlockTableRecord(definition), reference.setPosition(toHost(placement.position)),
                         reference.setRotation(placement.rotation),
                         reference.setScaleFactors({placement.scale, placement.scale, 1.0}),
                         reference.setNormal({up.x, up.y, up.z})});
}

// The attribute for one definition, placed as the reference shows the block (its position through the
// reference's block transform; its height scaled with the block), turned as the definition is.
ErrorStatus makeAttribute(const host::AttributeDefinition& definition, const host::BlockReference& reference,
                          const std::string& value, std::unique_ptr<host::Attribute>& attribute)
{
    // Example: a definition of height 2.5 in a reference scaled -2 in x gets height 5. fabs stops
    // a mirrored reference from giving a negative height.
    attribute = std::make_unique<host::Attribute>();
    const host::Matrix3d placed = reference.blockTransform();
    return firstFailure({attribute->setPropertiesFrom(definition), attribute->setInvisible(definition.isInvisible()),
                         attribute->setTextStyle(definition.textStyle()),
                         attribute->setHeight(definition.height() * std::fabs(reference.scaleFactors().x)),
                         attribute->setWidthFactor(definition.widthFactor()),
                         attribute->setPosition(placed.transform(definition.position())),
                         attribute->setRotation(definition.rotation()), attribute->setTag(definition.tag()),
                         attribute->setFieldLength(definition.fieldLength()), attribute->setTextString(value)});
}

ErrorStatus appendAttributes(host::Transaction& transaction, EntityId definition, host::BlockReference& reference,
                             const std::function<std::string(const std::string&)>& valueOf)
{
    host::BlockTableRecord* block = nullptr;
    if (const ErrorStatus status = transaction.getObject(block, definition, OpenMode::Read); status != ErrorStatus::eOk)
        return status;
    for (EntityId id : block->entityIds()) {
        host::AttributeDefinition* attributeDefinition = nullptr;
        // Block entities that are not attribute definitions do not open as one and are skipped,
        // and so are constant definitions.
        if (transaction.getObject(attributeDefinition, id, OpenMode::Read) != ErrorStatus::eOk ||
            attributeDefinition->isConstant())
            continue;
        std::unique_ptr<host::Attribute> attribute;
        EntityId made;
        const std::string value = valueOf(attributeDefinition->tag());
        ErrorStatus status = makeAttribute(*attributeDefinition, reference, value, attribute);
        if (status == ErrorStatus::eOk)
            status = reference.appendAttribute(attribute, made);
        if (status == ErrorStatus::eOk)
            status = transaction.addNewlyCreatedObject(made);
        if (status != ErrorStatus::eOk)
            return status;
    }
    return ErrorStatus::eOk;
}

// Runs steps(transaction) in a new transaction: ended when it answers eOk, aborted otherwise.
template <class Steps>
ErrorStatus inTransaction(const Drawing& drawing, Steps steps)
{
    host::TransactionManager& transactions = drawing.database().transactionManager();
    // On success the status of endTransaction is returned, so a refused end still reaches the
    // caller. On failure the steps' status is kept and the abort gives none.
    const ErrorStatus status = steps(*transactions.startTransaction());
    if (status == ErrorStatus::eOk)
        return transactions.endTransaction();
    transactions.abortTransaction();
    return status;
}

} // namespace

ErrorStatus insertReferenceWithAttributes(const Drawing& drawing, EntityId definition, EntityId owner,
                                          const Placement& placement,
                                          const std::function<std::string(const std::string&)>& valueOf, EntityId& made)
{
    EntityId id;
    const ErrorStatus status = inTransaction(drawing, [&](host::Transaction& transaction) {
        host::BlockTableRecord* ownerBlock = nullptr;
        if (const ErrorStatus opened = transaction.getObject(ownerBlock, owner, OpenMode::Write);
            opened != ErrorStatus::eOk)
            return opened;
        auto fresh = std::make_unique<host::BlockReference>();
        if (const ErrorStatus placed = placeReference(drawing, *fresh, definition, placement);
            placed != ErrorStatus::eOk)
            return placed;
        // The reference is set up as a BlockReference, then released into an Entity pointer
        // because appendEntity takes one.
        std::unique_ptr<host::Entity> reference(fresh.release());
        if (const ErrorStatus appended = host::appendEntity(*ownerBlock, reference, id); appended != ErrorStatus::eOk)
            return appended;
        host::BlockReference* placed = nullptr;
        // The appended reference is opened again by id through the transaction, because the
        // attributes are added to the database object, not to the released pointer.
        if (const ErrorStatus opened = transaction.getObject(placed, id, OpenMode::Write); opened != ErrorStatus::eOk)
            return opened;
        return appendAttributes(transaction, definition, *placed, valueOf);
    });
    // made is written only on eOk; after an abort the id would name nothing.
    if (status == ErrorStatus::eOk)
        made = id;
    return status;
}

ErrorStatus blockNamed(const Drawing& drawing, const std::string& name, EntityId& block)
{
    host::ObjectPtr<host::BlockTable> blocks;
    if (const ErrorStatus status = openAs(drawing, drawing.database().blockTableId(), blocks);
        status != ErrorStatus::eOk)
        return status;
    return blocks->getAt(name, block);
}

ErrorStatus readAttributes(const Drawing& drawing, EntityId reference,
                           const std::function<void(const std::string&, const std::string&)>& visit)
{
    host::ObjectPtr<host::BlockReference> opened;
    if (const ErrorStatus status = openAs(drawing, reference, opened); status != ErrorStatus::eOk)
        return status;
    for (EntityId id : opened->attributeIds()) {
        host::ObjectPtr<host::Attribute> attribute;
        // An attribute that does not open is skipped. Only a failure to open the reference itself
        // is reported.
        if (openAs(drawing, id, attribute) == ErrorStatus::eOk)
            visit(attribute->tag(), attribute->textString());
    }
    return ErrorStatus::eOk;
}

ErrorStatus rewriteAttributes(const Drawing& drawing, EntityId reference,
                              const std::function<std::string(const std::string&)>& valueOf)
{
    return inTransaction(drawing, [&](host::Transaction& transaction) {
        host::Entity* entity = nullptr;
        if (const ErrorStatus status = transaction.getObject(entity, reference, OpenMode::Write);
            status != ErrorStatus::eOk)
            return status;
        // Opening it as an entity first lets a non-reference be answered with eWrongObjectType
        // instead of a failed open.
        const auto* opened = dynamic_cast<const host::BlockReference*>(entity);
        if (opened == nullptr)
            return ErrorStatus::eWrongObjectType;
        for (EntityId id : opened->attributeIds()) {
            host::Attribute* attribute = nullptr;
            if (transaction.getObject(attribute, id, OpenMode::Write) != ErrorStatus::eOk)
                continue;
            // The first refused text aborts the transaction, so no attribute keeps a new text.
            if (const ErrorStatus status = attribute->setTextString(valueOf(attribute->tag()));
                status != ErrorStatus::eOk)
                return status;
        }
        return ErrorStatus::eOk;
    });
}

std::optional<EntityId> appendReference(const Drawing& drawing, EntityId block, const host::Point3d& position,
                                        const host::Vector3d& scale, double rotation)
{
    // Checked first, so an id of another kind never reaches setBlockTableRecord.
    if (!isKind<host::BlockTableRecord>(drawing, block))
        return std::nullopt;
    auto reference = std::make_unique<host::BlockReference>();
    if (firstFailure({reference->setBlockTableRecord(block), reference->setPosition(position),
                      reference->setScaleFactors(scale), reference->setRotation(rotation)}) != ErrorStatus::eOk)
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(reference));
}

std::optional<EntityId> defineBlock(const Drawing& drawing, const std::string& name, const std::vector<EntityId>& ids,
                                    const host::Point3d& origin)
{
    return atomically(drawing, [&]() -> std::optional<EntityId> {
        auto block = std::make_unique<host::BlockTableRecord>();
        host::ObjectPtr<host::BlockTable> blocks;
        EntityId made;
        // The record is added to the table before any member, so a later nothing from the lambda
        // makes atomically abort and removes it again.
        if (block->setName(name) != ErrorStatus::eOk || block->setOrigin(origin) != ErrorStatus::eOk ||
            openAs(drawing, drawing.database().blockTableId(), blocks, OpenMode::Write) != ErrorStatus::eOk ||
            blocks->add(block, made) != ErrorStatus::eOk)
            return std::nullopt;
        // The table is closed before the new record is opened for write.
        blocks.close();
        host::ObjectPtr<host::BlockTableRecord> definition;
        if (openAs(drawing, made, definition, OpenMode::Write) != ErrorStatus::eOk)
            return std::nullopt;
        for (EntityId id : ids) {
            // An entity that gives no copy is skipped, and only a refused append fails the whole
            // definition. The copy uses a default-constructed matrix.
            std::optional<std::unique_ptr<host::Entity>> copy = transformedCopy(drawing, id, host::Matrix3d());
            EntityId member;
            if (copy && host::appendEntity(*definition, *copy, member) != ErrorStatus::eOk)
                return std::nullopt;
        }
        return made;
    });
}

std::optional<std::vector<EntityId>> explodeAsShown(const Drawing& drawing, EntityId reference)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    EntityId layer;
    {
        // The reference is open only inside this block; the pieces are appended after it closes.
        host::ObjectPtr<host::BlockReference> shown;
        if (openAs(drawing, reference, shown) != ErrorStatus::eOk || shown->explode(pieces) != ErrorStatus::eOk)
            return std::nullopt;
        layer = shown->layerId();
        // Attribute definitions that are not constant are dropped, because the reference's own
        // attributes are added in their place below.
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [](const std::unique_ptr<host::Entity>& piece) {
                                        const auto* d = dynamic_cast<const host::AttributeDefinition*>(piece.get());
                                        return d != nullptr && !d->isConstant();
                                    }),
                     pieces.end());
        for (EntityId id : shown->attributeIds()) {
            host::ObjectPtr<host::Attribute> attribute;
            if (openAs(drawing, id, attribute) == ErrorStatus::eOk && !attribute->isInvisible())
                pieces.push_back(std::make_unique<host::Text>(static_cast<const host::Text&>(*attribute)));
        }
    }
    // Layers are set on every piece before any is appended, so a refusal here appends nothing.
    for (std::unique_ptr<host::Entity>& piece : pieces)
        if (piece->setLayer(layer) != ErrorStatus::eOk)
            return std::nullopt;
    return appendAllToModelSpace(drawing, pieces);
}

} // namespace terrain::detail
