#pragma once
// The facade's calls on blocks: block references placed with the attribute values their block's definitions ask
// for, and the attribute values of a reference read and rewritten, each change inside one host transaction.

#include "terrain/core/Drawing.h"

#include <functional>
#include <string>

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

} // namespace terrain::detail
