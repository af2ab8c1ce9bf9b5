// Hatches. The file gives a hatch as one run of groups whose meaning depends on what came before (a count, then
// that many paths, each with its own counts), so the codec walks the AcDbHatch subclass in order instead of taking
// fields by code. Loops stand in the hatch's plane coordinates, as in the host. A hatch with a path the host has
// no form for (a spline edge) is kept whole as the file gave it.
#include "host/entities/Hatch.h"
#include "host/entities/HatchPatterns.h"
#include "host/files/drawing/EntityCodec.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace host::dxf {

namespace {

constexpr double kPatternMatch = 1e-9; // relative: a file's pattern line equal to the host's within rounding

double degreesText(double radians) { return degreesOfRadians(normalizeAngle(radians)); }

// The subclass's groups in order, each taken as it is read.
class HatchCursor {
public:
    HatchCursor(FieldReader& f) : f_(f), at_(f.span().begin()), end_(f.span().end()) {}

    bool next(int code) const { return at_ != end_ && at_->code == code; }
    // The group of that code here, taken; a DxfError naming what was expected otherwise.
    const Tag& expect(int code, const char* what)
    {
        if (!next(code))
            f_.fail(at_ != end_ ? at_ : nullptr,
                    std::string("expected ") + what + " (group " + std::to_string(code) + ")");
        used_.push_back(at_);
        return *at_++;
    }
    // The value of an optional group here.
    std::optional<double> optionalReal(int code)
    {
        if (!next(code))
            return std::nullopt;
        return expect(code, "").asReal();
    }
    double real(int code, const char* what) { return expect(code, what).asReal(); }
    std::int64_t integer(int code, const char* what) { return expect(code, what).asInt64(); }
    Point2d point(int code, const char* what)
    {
        const double x = real(code, what);
        return {x, real(code + 10, what)};
    }
    // A count of items that each start with `itemCode`, checked against what follows.
    std::size_t count(int code, int itemCode, const char* what)
    {
        const Tag& tag = expect(code, what);
        return checkedCount(tag, TagSpan(at_, end_), itemCode);
    }
    // Groups the codec does not know, up to the next of `code`, are skipped (left to the kept data).
    void skipTo(int code)
    {
        while (at_ != end_ && at_->code != code)
            ++at_;
    }
    // Marks what was read as taken: only once the hatch is whole, so that a hatch kept whole keeps everything.
    // `written` is the subclass as the writer will write it: where it gives a number another text than the file
    // (a value turned to radians and back), the file's text is kept for it.
    void commit(const DxfObject& written)
    {
        for (const Tag* t : used_)
            f_.taken(*t);
        const TagSpan out = written.subclass("AcDbHatch");
        auto w = out.begin();
        for (auto u = used_.begin(); u != used_.end() && w != out.end() && (*u)->code == w->code; ++u, ++w)
            if (valueType(w->code) == ValueType::Real)
                f_.keepExactText(**u, w->value);
    }
    const Tag* here() const { return at_ != end_ ? at_ : nullptr; }

private:
    FieldReader& f_;
    const Tag* at_;
    const Tag* end_;
    std::vector<const Tag*> used_;
};

// An arc or elliptical edge's angles: counter-clockwise ones as they are, clockwise ones measured clockwise.
double edgeAngle(double fileDegrees, bool counterClockwise)
{
    const double a = radiansOfDegrees(fileDegrees);
    return counterClockwise ? a : -a;
}

double sweepBetween(double start, double end, bool counterClockwise)
{
    const double travelled = normalizeAngle(counterClockwise ? end - start : start - end);
    const double sweep = travelled == 0.0 ? kTwoPi : travelled;
    return counterClockwise ? sweep : -sweep;
}

// The ellipse parameter of a point at an angle from the major axis, and back.
double paramOfAngle(double angle, double ratio) { return std::atan2(std::sin(angle) / ratio, std::cos(angle)); }
double angleOfParam(double param, double ratio) { return std::atan2(ratio * std::sin(param), std::cos(param)); }

std::optional<Curve2d> readEdge(HatchCursor& in)
{
    const std::int64_t type = in.integer(72, "an edge type");
    switch (type) {
    case kEdgeLine: {
        const Point2d start = in.point(10, "a line edge's start");
        return Linear2d::segment(start, in.point(11, "a line edge's end"));
    }
    case kEdgeCircularArc: {
        const Point2d centre = in.point(10, "an arc edge's centre");
        const double radius = in.real(40, "an arc edge's radius");
        const double a = in.real(50, "an arc edge's start angle"), b = in.real(51, "an arc edge's end angle");
        const bool ccw = in.integer(73, "an arc edge's direction") != 0;
        const double start = edgeAngle(a, ccw), end = edgeAngle(b, ccw);
        const bool full = std::fabs(b - a) >= 360.0;
        return Arc2d{centre, radius, start, full ? (ccw ? kTwoPi : -kTwoPi) : sweepBetween(start, end, ccw)};
    }
    case kEdgeEllipticalArc: {
        const Point2d centre = in.point(10, "an elliptical edge's centre");
        const Point2d major = in.point(11, "an elliptical edge's major axis");
        const double ratio = in.real(40, "an elliptical edge's axis ratio");
        const double a = in.real(50, "an elliptical edge's start angle"), b = in.real(51, "its end angle");
        const bool ccw = in.integer(73, "an elliptical edge's direction") != 0;
        const double start = paramOfAngle(edgeAngle(a, ccw), ratio), end = paramOfAngle(edgeAngle(b, ccw), ratio);
        const bool full = std::fabs(b - a) >= 360.0;
        return Ellipse2d{centre, major.asVector(), ratio, start,
                         full ? (ccw ? kTwoPi : -kTwoPi) : sweepBetween(start, end, ccw)};
    }
    default:
        return std::nullopt; // a spline edge, or a type the file format does not have
    }
}

// One boundary path; nothing when it has an edge the host has no form for.
std::optional<HatchLoop> readLoop(HatchCursor& in)
{
    HatchLoop loop;
    loop.type = static_cast<int>(in.integer(92, "a boundary path's type"));
    if (loop.isPolyline()) {
        const bool bulges = in.integer(72, "whether the path has bulges") != 0;
        if (in.next(73))
            in.integer(73, ""); // closed: a hatch's polyline path always is
        const std::size_t n = in.count(93, 10, "the path's vertex count");
        for (std::size_t i = 0; i < n; ++i) {
            loop.vertices.push_back(in.point(10, "a path vertex"));
            loop.bulges.push_back(bulges ? in.optionalReal(42).value_or(0.0) : 0.0);
        }
    } else {
        const std::size_t n = in.count(93, 72, "the path's edge count");
        for (std::size_t i = 0; i < n; ++i) {
            std::optional<Curve2d> edge = readEdge(in);
            if (!edge)
                return std::nullopt;
            loop.edges.push_back(*edge);
        }
    }
    // Boundary objects: the host keeps a loop's only while they can be found, which a file cannot promise.
    const std::size_t sources = in.count(97, 330, "the path's boundary object count");
    for (std::size_t i = 0; i < sources; ++i)
        in.expect(330, "a boundary object");
    return loop;
}

PatternLine readPatternLine(HatchCursor& in)
{
    PatternLine line;
    line.angle = radiansOfDegrees(in.real(53, "a pattern line's angle"));
    line.base = {in.real(43, "a pattern line's base x"), in.real(44, "its base y")};
    // The file turns the offset with the line; the host keeps it along and across the line.
    line.offset =
        Vector2d{in.real(45, "a pattern line's offset x"), in.real(46, "its offset y")}.rotatedBy(-line.angle);
    const std::size_t dashes = in.count(79, 49, "the pattern line's dash count");
    for (std::size_t i = 0; i < dashes; ++i)
        line.dashes.push_back(in.real(49, "a dash length"));
    return line;
}

bool sameLines(const std::vector<PatternLine>& a, const std::vector<PatternLine>& b)
{
    auto near = [](double x, double y) { return std::fabs(x - y) <= kPatternMatch * std::max(1.0, std::fabs(x)); };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!near(normalizeAngle(a[i].angle), normalizeAngle(b[i].angle)) || !near(a[i].base.x, b[i].base.x) ||
            !near(a[i].base.y, b[i].base.y) || !near(a[i].offset.x, b[i].offset.x) ||
            !near(a[i].offset.y, b[i].offset.y) || a[i].dashes.size() != b[i].dashes.size())
            return false;
        for (std::size_t d = 0; d < a[i].dashes.size(); ++d)
            if (!near(a[i].dashes[d], b[i].dashes[d]))
                return false;
    }
    return true;
}

// The pattern as the file gives it: a predefined one the host knows and draws alike stays predefined; any other
// (a name the host lacks, lines that differ from the host's table) becomes custom with the file's lines, so that
// the host draws what the file says.
struct FilePattern {
    std::string_view name;
    int type = 0;
    double angle = 0.0;
    double scale = 1.0;
    bool isDouble = false;
    std::vector<PatternLine> drawn;
};

void readPattern(FieldReader& f, Hatch& hatch, const FilePattern& pattern, const Tag* where)
{
    const auto& [name, type, angle, scale, isDouble, drawn] = pattern;
    f.check(hatch.setPatternAngle(angle), where, "the pattern angle");
    f.check(hatch.setPatternScale(scale), where, "the pattern scale");
    if (type == static_cast<int>(HatchPatternType::UserDefined)) {
        f.check(hatch.setPattern(HatchPatternType::UserDefined, std::string(name)), where, "the pattern");
        if (!drawn.empty() && drawn.front().offset.length() > 0.0)
            f.check(hatch.setPatternSpace(drawn.front().offset.length() / scale), where, "the pattern spacing");
        f.check(hatch.setPatternDouble(isDouble), where, "the pattern");
        return;
    }
    if (type == static_cast<int>(HatchPatternType::Predefined) &&
        hatch.setPattern(HatchPatternType::Predefined, std::string(name)) == ErrorStatus::eOk &&
        (drawn.empty() || sameLines(hatch.patternLines(), drawn)))
        return;
    std::vector<PatternLine> definition;
    for (const PatternLine& line : drawn) {
        PatternLine d;
        d.angle = line.angle - angle;
        d.base = Point2d() + (line.base - hatch.patternOrigin()).rotatedBy(-angle) / scale;
        d.offset = line.offset / scale;
        for (double dash : line.dashes)
            d.dashes.push_back(dash / scale);
        definition.push_back(std::move(d));
    }
    f.check(hatch.setCustomPattern(std::string(name), std::move(definition)), where, "the pattern");
}

template <class HandleOf>
void writeHatchFields(const Hatch& hatch, ObjectBuilder& out, HandleOf handleOf);

std::unique_ptr<Entity> readHatch(ObjectReader& reader, ReadContext&)
{
    auto hatch = std::make_unique<Hatch>();
    FieldReader f = reader.subclass("AcDbHatch");
    HatchCursor in(f);
    const Tag* first = in.here();
    in.skipTo(10);
    double elevation = 0.0;
    if (in.next(10)) {
        in.point(10, "the elevation point");
        elevation = in.real(30, "the elevation");
    }
    in.skipTo(210);
    Vector3d normal = Vector3d::zAxis();
    if (in.next(210)) {
        const double x = in.real(210, "the extrusion direction");
        const double y = in.real(220, "the extrusion direction");
        normal = {x, y, in.real(230, "the extrusion direction")};
    }
    const std::string_view name = in.expect(2, "the pattern name").value;
    const bool solid = in.integer(70, "the solid fill flag") != 0;
    in.integer(71, "the associativity flag"); // boundary objects are not kept (readLoop)
    const std::size_t paths = in.count(91, 92, "the boundary path count");
    std::vector<std::pair<HatchLoop, const Tag*>> loops;
    for (std::size_t i = 0; i < paths; ++i) {
        const Tag* at = in.here();
        std::optional<HatchLoop> loop = readLoop(in);
        if (!loop)
            return nullptr;
        loops.emplace_back(std::move(*loop), at);
    }
    const std::int64_t style = in.integer(75, "the hatch style");
    const std::int64_t type = in.integer(76, "the pattern type");
    double angle = 0.0, scale = 1.0;
    bool patternDouble = false;
    std::vector<PatternLine> drawn;
    const Tag* patternTag = in.here();
    if (!solid) {
        angle = radiansOfDegrees(in.real(52, "the pattern angle"));
        scale = in.real(41, "the pattern scale");
        patternDouble = in.integer(77, "the double flag") != 0;
        const std::size_t lines = in.next(78) ? in.count(78, 53, "the pattern line count") : 0;
        for (std::size_t i = 0; i < lines; ++i)
            drawn.push_back(readPatternLine(in));
    }
    // The pixel size and the seed points only served the program that made the hatch and are not kept; a
    // gradient's groups that follow stay in the kept data, which the writer puts back after the seed count.
    if (in.next(47))
        in.real(47, "the pixel size");
    if (in.next(98)) {
        const std::size_t seeds = in.count(98, 10, "the seed point count");
        for (std::size_t i = 0; i < seeds; ++i)
            in.point(10, "a seed point");
    }
    f.check(hatch->setNormal(normal), first, "the extrusion direction");
    f.check(hatch->setElevation(elevation), first, "the elevation");
    f.check(hatch->setHatchStyle(static_cast<HatchStyle>(std::clamp<std::int64_t>(style, 0, 2))), first, "the style");
    if (solid)
        f.check(hatch->setPattern(HatchPatternType::Predefined, kSolidPatternName), first, "the pattern");
    else
        readPattern(f, *hatch, {name, static_cast<int>(type), angle, scale, patternDouble, drawn}, patternTag);
    for (const auto& [loop, at] : loops)
        f.check(hatch->appendLoop(loop), at, "a boundary path");
    DxfDocument scratch;
    ObjectBuilder written(scratch, "HATCH");
    writeHatchFields(*hatch, written, [](ObjectId) { return std::uint64_t(0); });
    in.commit(written.build());
    return hatch;
}

void writeEdge(ObjectBuilder& out, const Curve2d& edge)
{
    out.integer(72, edgeType(edge));
    if (std::holds_alternative<Linear2d>(edge)) {
        fields::point(out, 10, startPoint(edge));
        fields::point(out, 11, endPoint(edge));
        return;
    }
    const bool ccw = isCounterClockwise(edge);
    auto fileAngle = [ccw](double a) { return degreesText(ccw ? a : -a); };
    if (const auto* arc = std::get_if<Arc2d>(&edge)) {
        fields::point(out, 10, arc->centre);
        out.real(40, arc->radius);
        const bool full = std::fabs(arc->sweep) >= kTwoPi;
        const double start = fileAngle(arc->startAngle);
        out.real(50, start).real(51, full ? start + 360.0 : fileAngle(arc->startAngle + arc->sweep));
        out.integer(73, ccw ? 1 : 0);
        return;
    }
    Ellipse2d e = std::get<Ellipse2d>(edge);
    if (e.ratio < 0.0) // the mirrored minor axis, as the same points with the parameter's sign turned
        e = {e.centre, e.major, -e.ratio, -e.startParam, -e.sweep};
    fields::point(out, 10, e.centre);
    fields::point(out, 11, Point2d() + e.major);
    out.real(40, e.ratio);
    const bool full = std::fabs(e.sweep) >= kTwoPi;
    const double start = fileAngle(angleOfParam(e.startParam, e.ratio));
    out.real(50, start).real(51, full ? start + 360.0 : fileAngle(angleOfParam(e.startParam + e.sweep, e.ratio)));
    out.integer(73, ccw ? 1 : 0);
}

// The AcDbHatch subclass; `handleOf` gives the handles of the loops' boundary objects.
template <class HandleOf>
void writeHatchFields(const Hatch& hatch, ObjectBuilder& out, HandleOf handleOf)
{
    out.subclass("AcDbHatch");
    out.point(10, 0.0, 0.0, hatch.elevation());
    const Vector3d& n = hatch.normal();
    out.point(210, n.x, n.y, n.z);
    out.text(2, hatch.patternName());
    out.integer(70, hatch.isSolidFill() ? 1 : 0);
    out.integer(71, hatch.isAssociative() ? 1 : 0);
    out.integer(91, hatch.numLoops());
    for (int i = 0; i < hatch.numLoops(); ++i) {
        HatchLoop loop;
        hatch.getLoopAt(i, loop);
        out.integer(92, loop.type);
        if (loop.isPolyline()) {
            bool bulges = false;
            for (std::size_t v = 0; v < loop.vertices.size(); ++v)
                bulges = bulges || loop.bulgeAt(v) != 0.0;
            out.integer(72, bulges ? 1 : 0).integer(73, 1).integer(93, static_cast<std::int64_t>(loop.vertices.size()));
            for (std::size_t v = 0; v < loop.vertices.size(); ++v) {
                fields::point(out, 10, loop.vertices[v]);
                if (bulges)
                    out.real(42, loop.bulgeAt(v));
            }
        } else {
            out.integer(93, static_cast<std::int64_t>(loop.edges.size()));
            for (const Curve2d& edge : loop.edges)
                writeEdge(out, edge);
        }
        std::vector<ObjectId> sources;
        hatch.getAssociatedIdsAt(i, sources);
        out.integer(97, static_cast<std::int64_t>(sources.size()));
        for (ObjectId id : sources)
            out.handle(330, handleOf(id));
    }
    out.integer(75, static_cast<int>(hatch.hatchStyle()));
    out.integer(76, static_cast<int>(hatch.patternType()));
    if (hatch.isSolidFill()) {
        out.integer(98, 0);
        return;
    }
    out.real(52, degreesText(hatch.patternAngle()));
    out.real(41, hatch.patternScale());
    out.integer(77, hatch.isPatternDouble() ? 1 : 0);
    const std::vector<PatternLine> lines = hatch.patternLines();
    out.integer(78, static_cast<std::int64_t>(lines.size()));
    for (const PatternLine& line : lines) {
        out.real(53, degreesText(line.angle));
        out.real(43, line.base.x).real(44, line.base.y);
        const Vector2d offset = line.offset.rotatedBy(line.angle);
        out.real(45, offset.x).real(46, offset.y);
        out.integer(79, static_cast<std::int64_t>(line.dashes.size()));
        for (double dash : line.dashes)
            out.real(49, dash);
    }
    out.integer(98, 0);
}

void writeHatch(const Entity& entity, ObjectBuilder& out, WriteContext& context)
{
    writeHatchFields(static_cast<const Hatch&>(entity), out, [&context](ObjectId id) { return context.handleOf(id); });
}

} // namespace

void addHatchCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"HATCH", typeid(Hatch), readHatch, writeHatch});
}

} // namespace host::dxf
