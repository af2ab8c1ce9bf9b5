#include "terrain/curves/BlockCopies.h"

#include "host/entities/BlockReference.h"
#include "terrain/core/HostCallsBlocks.h"
#include "terrain/core/InsideTest.h"
#include "terrain/curves/CurveConstants.h"
#include "terrain/curves/TrimSource.h"

namespace terrain::detail {

namespace {

bool extentsInside(const Drawing& drawing, EntityId id, const host::PreparedComposite& boundary)
{
    const std::optional<host::Extents3d> box = entityExtents(drawing, id);
    return box && boxInside(*box, boundary);
}

std::vector<EntityId> keptOfParts(const Drawing& drawing, const std::vector<EntityId>& parts,
                                  const host::PreparedComposite& boundary, int depth);

// What is left of one part in model space: the part itself when it lies inside, else the pieces inside of it (the
// part erased), nothing when nothing of it is inside. A nested reference goes the reference's way; one nested
// deeper than the module takes apart is kept or erased whole by its extents.
std::vector<EntityId> keptOfPart(const Drawing& drawing, EntityId part, const host::PreparedComposite& boundary,
                                 int depth)
{
    std::vector<EntityId> kept;
    if (extentsInside(drawing, part, boundary))
        return {part};
    if (isKind<host::BlockReference>(drawing, part)) {
        if (depth < kMaximumBlockNesting)
            if (const std::optional<std::vector<EntityId>> parts = explodeAsShown(drawing, part))
                kept = keptOfParts(drawing, *parts, boundary, depth + 1);
    } else if (const std::optional<TrimSource> source = trimSource(drawing, part)) {
        const std::vector<Run> runs = runsOf(*source, boundary, source->kind == EntityKind::Circle);
        if (keptWhole(*source, runs))
            return {part};
        kept = appendKeptRuns(drawing, *source, runs);
    }
    eraseEntity(drawing, part);
    return kept;
}

std::vector<EntityId> keptOfParts(const Drawing& drawing, const std::vector<EntityId>& parts,
                                  const host::PreparedComposite& boundary, int depth)
{
    std::vector<EntityId> made;
    for (EntityId part : parts)
        for (EntityId id : keptOfPart(drawing, part, boundary, depth))
            made.push_back(id);
    return made;
}

} // namespace

std::optional<std::vector<EntityId>> copyBlockKept(const Drawing& drawing, EntityId reference,
                                                   const host::PreparedComposite& boundary)
{
    if (!isKind<host::BlockReference>(drawing, reference))
        return std::nullopt;
    if (extentsInside(drawing, reference, boundary)) {
        const std::optional<EntityId> copy = appendCopy(drawing, reference);
        return copy ? std::optional<std::vector<EntityId>>({*copy}) : std::nullopt;
    }
    const std::optional<std::vector<EntityId>> parts = explodeAsShown(drawing, reference);
    if (!parts)
        return std::nullopt;
    return keptOfParts(drawing, *parts, boundary, 1);
}

bool boxInside(const host::Extents3d& box, const host::PreparedComposite& boundary)
{
    const host::Point2d low(box.min.x, box.min.y), high(box.max.x, box.max.y);
    if (low == high)
        return isInside(boundary, low);
    // A box flat in plan is its diagonal; else its outline, walked round.
    const bool flat = low.x == high.x || low.y == high.y;
    const std::vector<host::Point2d> corners =
        flat ? std::vector<host::Point2d>{low, high}
             : std::vector<host::Point2d>{low, {high.x, low.y}, high, {low.x, high.y}};
    host::Composite2d outline;
    if (host::Composite2d::fromVertices(corners, std::vector<double>(corners.size(), 0.0), !flat, outline) !=
        host::CompositeBuild::Ok)
        return false;
    for (const host::CutPiece& piece : host::cutByBoundary(outline, boundary, insideTestDirections()))
        if (piece.side == host::PieceSide::Outside)
            return false;
    return true;
}

} // namespace terrain::detail
