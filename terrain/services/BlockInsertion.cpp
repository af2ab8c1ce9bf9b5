/*
 * Turns a table of attribute values into host calls that place, read or rewrite a block
 * reference's attributes. Insertion by owner name first resolves the owning block, then takes the
 * same path as insertion by owner id. The table reaches the host as a tag-to-value function built
 * by lookUp, and host statuses come back as plain integers.
 */
#include "terrain/services/BlockInsertion.h"

#include "terrain/core/HostCallsBlocks.h"
#include "terrain/services/ServiceConstants.h"

namespace terrain {

namespace {

int statusOf(host::ErrorStatus status) { return static_cast<int>(status); }

// The function holds a reference to the table, so it must not outlive it; each caller here uses it
// only within one host call. An absent tag yields an empty value, since getValue empties it.
std::function<std::string(const std::string&)> lookUp(const AttributeValues& values)
{
    return [&values](const std::string& tag) {
        std::string value;
        values.getValue(tag, value);
        return value;
    };
}

} // namespace

int insertBlockInto(EntityId definition, const AttributeValues& values, std::string owner, Point3 position, double s,
                    double r, EntityId& id)
{
    EntityId ownerId;
    // A failed name lookup returns its status, and nothing is inserted.
    if (const host::ErrorStatus status = detail::blockNamed(detail::Drawing(), owner, ownerId);
        status != host::ErrorStatus::eOk)
        return statusOf(status);
    return insertBlockRef(definition, values, ownerId, position, s, r, id);
}

int insertBlockRef(EntityId definition, const AttributeValues& values, EntityId owner, Point3 position, double s,
                   double r, EntityId& id)
{
    detail::Placement placement;
    placement.position = position;
    placement.scale = s;
    placement.rotation = r;
    return statusOf(
        detail::insertReferenceWithAttributes(detail::Drawing(), definition, owner, placement, lookUp(values), id));
}

int readAttributeValues(EntityId reference, AttributeValues& values)
{
    const detail::Drawing drawing;
    // Cleared only once the reference opened, so a failed read leaves the caller's table as it was.
    AttributeValues read;
    const host::ErrorStatus status = detail::readAttributes(
        drawing, reference, [&](const std::string& tag, const std::string& text) { read.setValue(tag, text); });
    if (status == host::ErrorStatus::eOk)
        values = read;
    return statusOf(status);
}

int writeAttributeValues(EntityId reference, const AttributeValues& values)
{
    const host::ErrorStatus status = detail::rewriteAttributes(detail::Drawing(), reference, lookUp(values));
    // Only the wrong-object-type status is renamed; every other status passes through as the host
    // gave it.
    return status == host::ErrorStatus::eWrongObjectType ? kNotABlockReference : statusOf(status);
}

} // namespace terrain
