#pragma once
// The facade's calls on blocks: block references placed with the attribute values their block's definitions ask
// for, and the attribute values of a reference read and rewritten, each change inside one host transaction.

#include "host/entities/BlockReference.h"
#include "terrain/core/Drawing.h"
#include "terrain/core/HostCallsEntities.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// Where and how a new reference shows its block: the position, a uniform scale in plan (z 1) and a rotation.
struct Placement {
    Point3 position;
    double scale = 1.0;
    double rotation = 0.0;
};

// A reference to `definition` appended to the block `owner` at the placement, with one attribute per attribute
// definition of the block that is not constant, its text `valueOf`(tag). The transaction is aborted on any refusal,
// so nothing is left half made; the host status (eOk and `made`, the reference).
host::ErrorStatus insertReferenceWithAttributes(const Drawing& drawing, EntityId definition, EntityId owner,
                                                const Placement& placement,
                                                const std::function<std::string(const std::string&)>& valueOf,
                                                EntityId& made);
// The block of that name in the block table: eOk and its id, or the lookup's status (eKeyNotFound).
host::ErrorStatus blockNamed(const Drawing& drawing, const std::string& name, EntityId& block);

// visit(tag, text) for each attribute of the reference that opens, in order; the status of opening the reference.
host::ErrorStatus readAttributes(const Drawing& drawing, EntityId reference,
                                 const std::function<void(const std::string&, const std::string&)>& visit);
// Each attribute of the reference that opens for write takes the text `valueOf`(tag), in one transaction.
// eWrongObjectType when the entity is not a block reference.
host::ErrorStatus rewriteAttributes(const Drawing& drawing, EntityId reference,
                                    const std::function<std::string(const std::string&)>& valueOf);

// A new reference to the block at the position (world), scaled and turned, appended to model space; nothing when
// the id is not a block definition or the host refuses a value.
std::optional<EntityId> appendReference(const Drawing& drawing, EntityId block, const host::Point3d& position,
                                        const host::Vector3d& scale, double rotation);
// Runs change(reference) with the block reference open for write.
template <class Change>
host::ErrorStatus changeReference(const Drawing& drawing, EntityId reference, Change change)
{
    return changeEntity<host::BlockReference>(drawing, reference, change);
}
// A new block definition of that name, with its origin at `origin`, holding copies of the entities that open (the
// sources stay); nothing, and no block, when the host refuses the name or a copy.
std::optional<EntityId> defineBlock(const Drawing& drawing, const std::string& name, const std::vector<EntityId>& ids,
                                    const host::Point3d& origin);
// The reference taken apart into what it shows, appended to model space on the reference's layer: the block's
// entities as placed (without the attribute definitions that are not constant: the reference shows their values
// instead) and its visible attributes as plain texts. All of them or (when one is refused) none; nothing when the
// entity is no block reference or its block cannot be placed so.
std::optional<std::vector<EntityId>> explodeAsShown(const Drawing& drawing, EntityId reference);

} // namespace terrain::detail
