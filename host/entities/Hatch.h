#pragma once
// A hatch: loops in the plane of its normal at an elevation (polyline or edge form, each with its type word),
// filled solid or with a pattern (predefined by name, user-defined lines, or custom families) at a scale and
// angle, an island style, and, when associative, the boundary objects each loop was made of. Areas are exact with
// arcs; islands count by how the loops nest, never by their type words.

#include "host/entities/Entity.h"
#include "host/geometry/HatchLoop.h"
#include "host/geometry/PatternFill.h"

#include <string>
#include <vector>

namespace host {

class Database;

enum class HatchPatternType { UserDefined = 0, Predefined = 1, Custom = 2 };
// Which nesting levels are filled: alternating, the outermost only (less the islands directly inside), or the
// outermost whole.
enum class HatchStyle { Normal = 0, Outer = 1, Ignore = 2 };

// A pattern drawn over a large area at a small scale is refused beyond this many lines, dashes and gaps: a
// million, as drawing hosts cap it, keeps drawing and exploding it to seconds.
inline constexpr std::size_t kMaxPatternSteps = 1000000;
// A user-defined pattern's name, as drawing files write it.
inline constexpr const char* kUserPatternName = "_USER";

class Hatch : public Entity {
public:
    const char* typeName() const override { return "HATCH"; }

    const Vector3d& normal() const { return normal_; }
    ErrorStatus setNormal(const Vector3d& normal) { return assignNormal(normal_, normal); }
    double elevation() const { return elevation_; }
    ErrorStatus setElevation(double elevation);

    bool isAssociative() const { return associative_; }
    // A hatch that stops being associative forgets its boundary objects.
    ErrorStatus setAssociative(bool associative);
    HatchStyle hatchStyle() const { return style_; }
    ErrorStatus setHatchStyle(HatchStyle style);

    // The pattern. Predefined: a name of the host's table (ignoring case; kept as the table spells it), else
    // eInvalidInput; user-defined: lines at the pattern angle, patternSpace apart, crossed when double (the name
    // is kUserPatternName when empty); custom patterns come with their families (setCustomPattern).
    HatchPatternType patternType() const { return patternType_; }
    const std::string& patternName() const { return patternName_; }
    ErrorStatus setPattern(HatchPatternType type, const std::string& name);
    ErrorStatus setCustomPattern(const std::string& name, std::vector<PatternLine> lines);
    bool isSolidFill() const;
    // Positive and finite.
    double patternScale() const { return patternScale_; }
    ErrorStatus setPatternScale(double scale);
    // Radians, finite.
    double patternAngle() const { return patternAngle_; }
    ErrorStatus setPatternAngle(double angle);
    double patternSpace() const { return patternSpace_; }
    ErrorStatus setPatternSpace(double space);
    bool isPatternDouble() const { return patternDouble_; }
    ErrorStatus setPatternDouble(bool isDouble);
    // Where the pattern's origin lies in the plane.
    const Point2d& patternOrigin() const { return patternOrigin_; }
    ErrorStatus setPatternOrigin(const Point2d& origin);
    // The families as the pattern defines them, and as drawn (scaled, turned and placed; what drawing files keep).
    std::vector<PatternLine> patternDefinition() const;
    std::vector<PatternLine> patternLines() const;

    int numLoops() const { return static_cast<int>(loops_.size()); }
    // eInvalidInput outside [0, numLoops).
    ErrorStatus getLoopAt(int index, HatchLoop& loop) const;
    // A loop given by its geometry; eInvalidInput when it is not well formed (isWellFormed), eGeometryOutOfRange when
    // a value or a bulge's arc lies outside the working range.
    ErrorStatus appendLoop(const HatchLoop& loop);
    // Loops made of boundary curves of `database` (the hatch's own, once it has one), projected onto the hatch's
    // plane along its normal: a lone closed polyline keeps the polyline form, other curves are chained end to end
    // in any order and direction into edge loops; curves that form several loops (an outline and its islands
    // picked together) give one loop each, all with `type`. A curve that cannot be opened gives the open status;
    // curves that do not all close into loops give eInvalidInput. Nothing is appended on any failure.
    ErrorStatus appendLoop(int type, const std::vector<ObjectId>& boundary, Database& database);
    ErrorStatus removeLoopAt(int index);
    // The boundary objects of one loop, and of all loops in order (empty unless associative).
    ErrorStatus getAssociatedIdsAt(int index, std::vector<ObjectId>& ids) const;
    std::vector<ObjectId> associatedObjectIds() const;

    // eOk when the hatch can be drawn: loops that are well formed, close, and neither cross themselves nor each
    // other, and a pattern that is set and not too dense (kMaxPatternSteps); eHatchEvaluationFailed otherwise.
    ErrorStatus evaluateHatch() const;
    // The area filled, by the island style; eHatchEvaluationFailed when the loops cannot be evaluated.
    ErrorStatus getArea(double& area) const;
    // The pattern's pieces in plane coordinates (none for a solid fill).
    ErrorStatus getPatternPieces(std::vector<PatternPiece>& pieces) const;
    // The loops as entities in the hatch's plane: a polyline loop as a closed lightweight polyline, each edge as a
    // line, an arc running counter-clockwise over the same points (a circle when whole), or an ellipse.
    std::vector<std::unique_ptr<Entity>> boundaryEntities() const;

    // Every value of the plane, the pattern and the loops, and the arcs of polyline loops' bulges.
    ErrorStatus checkGeometry() const override;
    // The copy is not associative: its boundary objects belong to the original.
    std::unique_ptr<Entity> clone() const override;
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }
    // A pattern hatch explodes into its pattern's lines (dots as points), a solid one into its boundary
    // (boundaryEntities), since the host has no entity for a fill; each takes the hatch's properties.
    ErrorStatus explode(std::vector<std::unique_ptr<Entity>>& pieces) const override;

protected:
    ErrorStatus computeGeomExtents(Extents3d& extents) const override;
    // Uniform transforms only (eCannotScaleNonUniformly otherwise): the pattern scales and turns with the hatch.
    ErrorStatus applyTransform(const Matrix3d& transform) override;

private:
    struct LoopRecord {
        HatchLoop loop;
        std::vector<ObjectId> boundary;
    };
    // Outlines and island weights of the loops, or eHatchEvaluationFailed.
    struct Evaluation {
        std::vector<LoopOutline> outlines;
        std::vector<double> weights;
    };
    ErrorStatus evaluateLoops(Evaluation& evaluation) const;
    bool validIndex(int index) const { return index >= 0 && index < numLoops(); }

    Vector3d normal_ = Vector3d::zAxis();
    double elevation_ = 0.0;
    bool associative_ = false;
    HatchStyle style_ = HatchStyle::Normal;
    HatchPatternType patternType_ = HatchPatternType::Predefined;
    std::string patternName_;
    std::vector<PatternLine> customLines_;
    double patternScale_ = 1.0;
    double patternAngle_ = 0.0;
    double patternSpace_ = 1.0;
    bool patternDouble_ = false;
    Point2d patternOrigin_;
    std::vector<LoopRecord> loops_;
};

} // namespace host
