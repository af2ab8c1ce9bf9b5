#include "host/entities/Hatch.h"

#include "host/database/Database.h"
#include "host/entities/Curve.h"
#include "host/entities/HatchPatterns.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/PlanPieceEntity.h"
#include "host/entities/PlanarPath.h"
#include "host/entities/PointEntity.h"
#include "host/geometry/Frame.h"
#include "host/geometry/Overloaded.h"
#include "host/geometry/exact/HatchArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

static_assert(int(HatchStyle::Normal) == int(exact::IslandStyle::Normal) &&
                  int(HatchStyle::Outer) == int(exact::IslandStyle::Outer) &&
                  int(HatchStyle::Ignore) == int(exact::IslandStyle::Ignore),
              "the hatch's island styles are the kernel's");
exact::IslandStyle islandStyle(HatchStyle style) { return static_cast<exact::IslandStyle>(style); }

bool edgeInRange(const Curve2d& edge)
{
    return std::visit(
               Overloaded{
                   [](const Linear2d& l) { return checkInRange(l.origin, l.direction, l.uStart, l.uEnd); },
                   [](const Arc2d& a) { return checkInRange(a.centre, a.radius, a.startAngle, a.sweep); },
                   [](const Ellipse2d& e) { return checkInRange(e.centre, e.major, e.ratio, e.startParam, e.sweep); }},
               edge) == ErrorStatus::eOk;
}

// Every value of the loop in the working range, and the arcs its bulges draw.
ErrorStatus loopStatus(const HatchLoop& loop)
{
    std::vector<BulgeVertex> path;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        if (checkInRange(loop.vertices[i], loop.bulgeAt(i)) != ErrorStatus::eOk)
            return ErrorStatus::eGeometryOutOfRange;
        path.push_back({loop.vertices[i], loop.bulgeAt(i)});
    }
    const bool inRange = std::all_of(loop.edges.begin(), loop.edges.end(), edgeInRange) &&
                         (path.empty() || bulgeArcsInRange(path, true));
    return inRange ? ErrorStatus::eOk : ErrorStatus::eGeometryOutOfRange;
}

} // namespace

ErrorStatus Hatch::checkGeometry() const
{
    if (const ErrorStatus status =
            firstFailure({normalStatus(normal_),
                          checkInRange(elevation_, patternScale_, patternAngle_, patternSpace_, patternOrigin_)});
        status != ErrorStatus::eOk)
        return status;
    for (const LoopRecord& record : loops_)
        if (const ErrorStatus status = loopStatus(record.loop); status != ErrorStatus::eOk)
            return status;
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::setElevation(double elevation) { return assignInRange(elevation_, elevation); }

ErrorStatus Hatch::setAssociative(bool associative)
{
    if (const ErrorStatus status = assign(associative_, associative); status != ErrorStatus::eOk)
        return status;
    if (!associative)
        for (LoopRecord& record : loops_)
            record.boundary.clear();
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::setHatchStyle(HatchStyle style)
{
    const int value = static_cast<int>(style);
    return value >= 0 && value <= 2 ? assign(style_, style) : ErrorStatus::eInvalidInput;
}

ErrorStatus Hatch::setPattern(HatchPatternType type, const std::string& name)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    switch (type) {
    case HatchPatternType::Predefined: {
        const PredefinedPattern* known = predefinedPattern(name);
        if (known == nullptr)
            return ErrorStatus::eInvalidInput;
        patternName_ = known->name;
        break;
    }
    case HatchPatternType::UserDefined:
        patternName_ = name.empty() ? kUserPatternName : name;
        break;
    case HatchPatternType::Custom:
        return ErrorStatus::eInvalidInput; // a custom pattern comes with its families
    default:
        return ErrorStatus::eInvalidInput;
    }
    patternType_ = type;
    customLines_.clear();
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::setCustomPattern(const std::string& name, std::vector<PatternLine> lines)
{
    if (name.empty() || lines.empty())
        return ErrorStatus::eInvalidInput;
    for (const PatternLine& l : lines) {
        if (const ErrorStatus status = checkInRange(l.angle, l.base, l.offset); status != ErrorStatus::eOk)
            return status;
        for (const double d : l.dashes)
            if (const ErrorStatus status = checkInRange(d); status != ErrorStatus::eOk)
                return status;
    }
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    patternType_ = HatchPatternType::Custom;
    patternName_ = name;
    customLines_ = std::move(lines);
    return ErrorStatus::eOk;
}

bool Hatch::isSolidFill() const
{
    return patternType_ == HatchPatternType::Predefined && patternName_ == kSolidPatternName;
}

ErrorStatus Hatch::setPatternScale(double scale) { return assignPositive(patternScale_, scale); }

ErrorStatus Hatch::setPatternAngle(double angle) { return assignInRange(patternAngle_, angle); }

ErrorStatus Hatch::setPatternSpace(double space) { return assignPositive(patternSpace_, space); }

ErrorStatus Hatch::setPatternDouble(bool isDouble) { return assign(patternDouble_, isDouble); }

ErrorStatus Hatch::setPatternOrigin(const Point2d& origin) { return assignInRange(patternOrigin_, origin); }

std::vector<PatternLine> Hatch::patternDefinition() const
{
    switch (patternType_) {
    case HatchPatternType::Predefined: {
        const PredefinedPattern* known = predefinedPattern(patternName_);
        return known != nullptr ? known->lines : std::vector<PatternLine>{};
    }
    case HatchPatternType::UserDefined: {
        std::vector<PatternLine> lines{{0.0, {}, {0.0, patternSpace_}, {}}};
        if (patternDouble_)
            lines.push_back({kPi / 2.0, {}, {0.0, patternSpace_}, {}});
        return lines;
    }
    case HatchPatternType::Custom:
        break;
    }
    return customLines_;
}

std::vector<PatternLine> Hatch::patternLines() const
{
    // User-defined lines are spaced by the pattern space, not scaled.
    const double scale = patternType_ == HatchPatternType::UserDefined ? 1.0 : patternScale_;
    std::vector<PatternLine> placed;
    for (const PatternLine& line : patternDefinition())
        placed.push_back(placedPatternLine(line, scale, patternAngle_, patternOrigin_));
    return placed;
}

ErrorStatus Hatch::getLoopAt(int index, HatchLoop& loop) const
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    loop = loops_[static_cast<std::size_t>(index)].loop;
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::appendLoop(const HatchLoop& loop)
{
    if (const ErrorStatus status = loopStatus(loop); status != ErrorStatus::eOk)
        return status;
    if (!isWellFormed(loop))
        return ErrorStatus::eInvalidInput;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    loops_.push_back({loop, {}});
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::appendLoop(int type, const std::vector<ObjectId>& boundary, Database& source)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (boundary.empty() || (database() != nullptr && database() != &source))
        return ErrorStatus::eInvalidInput;
    const Frame plane = Frame::fromNormal(normal_);
    std::vector<Composite2d> plans;
    for (const ObjectId id : boundary) {
        ObjectPtr<Curve> curve;
        if (const ErrorStatus status = source.openObject(curve, id, OpenMode::Read); status != ErrorStatus::eOk)
            return status;
        std::shared_ptr<const SpaceCurve> geometry;
        if (curve->getSpaceCurve(geometry) != ErrorStatus::eOk)
            return ErrorStatus::eInvalidInput;
        plans.push_back(projectedPlan(*geometry, plane));
    }
    const std::optional<std::vector<BoundaryLoop>> found = loopsFromBoundary(plans, type);
    if (!found)
        return ErrorStatus::eInvalidInput;
    for (const BoundaryLoop& l : *found) {
        LoopRecord record{l.loop, {}};
        if (associative_)
            for (std::size_t c : l.curves)
                record.boundary.push_back(boundary[c]);
        loops_.push_back(std::move(record));
    }
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::removeLoopAt(int index)
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    loops_.erase(loops_.begin() + index);
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::getAssociatedIdsAt(int index, std::vector<ObjectId>& ids) const
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    ids = loops_[static_cast<std::size_t>(index)].boundary;
    return ErrorStatus::eOk;
}

std::vector<ObjectId> Hatch::associatedObjectIds() const
{
    std::vector<ObjectId> ids;
    for (const LoopRecord& record : loops_)
        ids.insert(ids.end(), record.boundary.begin(), record.boundary.end());
    return ids;
}

ErrorStatus Hatch::evaluateLoops(Evaluation& evaluation) const
{
    if (loops_.empty())
        return ErrorStatus::eHatchEvaluationFailed;
    std::vector<exact::Loop> nestable;
    for (const LoopRecord& record : loops_) {
        std::optional<LoopOutline> outline = loopOutline(record.loop);
        if (!outline)
            return ErrorStatus::eHatchEvaluationFailed;
        nestable.push_back(outline->loop);
        evaluation.outlines.push_back(std::move(*outline));
    }
    exact::LoopWeights weights = exact::hatchLoopWeights(nestable, islandStyle(style_));
    if (!weights.fault.ok())
        return ErrorStatus::eHatchEvaluationFailed;
    evaluation.weights = std::move(weights.weights);
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::evaluateHatch() const
{
    if (patternName_.empty())
        return ErrorStatus::eHatchEvaluationFailed;
    std::vector<PatternPiece> pieces;
    return getPatternPieces(pieces);
}

ErrorStatus Hatch::getArea(double& area) const
{
    Evaluation evaluation;
    if (const ErrorStatus status = evaluateLoops(evaluation); status != ErrorStatus::eOk)
        return status;
    double sum = 0.0;
    for (std::size_t k = 0; k < evaluation.outlines.size(); ++k)
        sum += evaluation.weights[k] * std::fabs(evaluation.outlines[k].signedArea);
    area = sum;
    return ErrorStatus::eOk;
}

ErrorStatus Hatch::getPatternPieces(std::vector<PatternPiece>& pieces) const
{
    Evaluation evaluation;
    if (const ErrorStatus status = evaluateLoops(evaluation); status != ErrorStatus::eOk)
        return status;
    pieces.clear();
    if (isSolidFill())
        return ErrorStatus::eOk;
    std::vector<std::vector<Curve2d>> filled;
    for (std::size_t k = 0; k < loops_.size(); ++k)
        if (evaluation.weights[k] != 0.0)
            filled.push_back(loopPieces(loops_[k].loop));
    std::optional<std::vector<PatternPiece>> made = patternPieces(filled, patternLines(), kMaxPatternSteps);
    if (!made)
        return ErrorStatus::eHatchEvaluationFailed;
    pieces = std::move(*made);
    return ErrorStatus::eOk;
}

std::vector<std::unique_ptr<Entity>> Hatch::boundaryEntities() const
{
    const Frame frame = Frame::fromNormal(normal_);
    std::vector<std::unique_ptr<Entity>> entities;
    for (const LoopRecord& record : loops_) {
        const HatchLoop& loop = record.loop;
        if (!loop.isPolyline()) {
            for (const Curve2d& edge : loop.edges)
                entities.push_back(planPieceEntity(edge, frame, elevation_));
            continue;
        }
        auto polyline = std::make_unique<LightweightPolyline>();
        for (std::size_t i = 0; i < loop.vertices.size(); ++i)
            polyline->addVertexAt(static_cast<int>(i), loop.vertices[i], loop.bulgeAt(i));
        polyline->setClosed(true);
        polyline->setNormal(normal_);
        polyline->setElevation(elevation_);
        entities.push_back(std::move(polyline));
    }
    return entities;
}

ErrorStatus Hatch::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    for (const LoopRecord& record : loops_)
        for (const Curve2d& piece : loopPieces(record.loop))
            addPlanarExtents(extents, piece, normal_, elevation_);
    return extents.isEmpty() ? ErrorStatus::eInvalidExtents : ErrorStatus::eOk;
}

ErrorStatus Hatch::applyTransform(const Matrix3d& transform)
{
    std::optional<PlanarImage> image;
    if (const ErrorStatus status = transformedPlane(transform, normal_, elevation_, image); status != ErrorStatus::eOk)
        return status;
    for (LoopRecord& record : loops_)
        record.loop = mappedLoop(record.loop, image->map);
    const double scale = image->map.ex.length();
    patternScale_ *= scale;
    patternSpace_ *= scale;
    patternAngle_ = image->map.apply(Vector2d::fromAngle(patternAngle_)).angle();
    patternOrigin_ = image->map.apply(patternOrigin_);
    normal_ = image->normal;
    elevation_ = image->elevation;
    return ErrorStatus::eOk;
}

std::unique_ptr<Entity> Hatch::clone() const
{
    auto copy = std::make_unique<Hatch>(*this);
    copy->associative_ = false;
    for (LoopRecord& record : copy->loops_)
        record.boundary.clear();
    return copy;
}

ErrorStatus Hatch::explode(std::vector<std::unique_ptr<Entity>>& pieces) const
{
    pieces.clear();
    std::vector<std::unique_ptr<Entity>> made;
    if (isSolidFill()) {
        made = boundaryEntities();
    } else {
        std::vector<PatternPiece> lines;
        if (const ErrorStatus status = getPatternPieces(lines); status != ErrorStatus::eOk)
            return status;
        const Frame frame = Frame::fromNormal(normal_);
        for (const PatternPiece& p : lines) {
            const Point3d start = frame.fromPlane(p.start, elevation_), end = frame.fromPlane(p.end, elevation_);
            if (p.start == p.end)
                made.push_back(std::make_unique<PointEntity>(start));
            else
                made.push_back(std::make_unique<Line>(start, end));
        }
    }
    for (std::unique_ptr<Entity>& entity : made) {
        entity->setPropertiesFrom(*this);
        pieces.push_back(std::move(entity));
    }
    return ErrorStatus::eOk;
}

} // namespace host
