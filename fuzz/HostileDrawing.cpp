/*
 * Builds a fuzzing drawing from a byte stream. makeEntity and its helpers decode entities of
 * eleven kinds, and HostileDrawing appends them to a fresh working drawing, recording their ids
 * and their polyline vertex ids. change then applies setters, transforms, erasures and held opens
 * to those ids. Refused entities that are curves stay in memory. Afterwards anyId and anyCurve
 * decode service arguments from the same stream, and curves anyCurve opens stay open until
 * releaseCurves. Every decoder reads bytes in a fixed order, so the order of the reads below is
 * part of the input format.
 */
#include "fuzz/HostileDrawing.h"

#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Ray.h"
#include "host/entities/Text.h"

#include <cmath>

namespace fuzz {

namespace {

// Polylines listed vertex by vertex stay short; patterned ones are long, so that small inputs reach the services'
// costs on hundreds of vertices.
constexpr int kMaxListedVertices = 24;

// A vertex after the previous two: a new point, the previous one again, the next one on their line, or a small step.
host::Point2d nextVertex(HostileBytes& in, const std::vector<host::Point2d>& before)
{
    // With no earlier vertex the first choice is forced, because the other cases read before[n -
    // 1]. Otherwise below(4) picks one of four cases.
    const std::size_t n = before.size();
    switch (n == 0 ? 0 : in.below(4)) {
    case 1:
        return before[n - 1];
    case 2:
        // Case 2 extends the last step: after (0,0) and (1,2) it gives (2,4), collinear with both.
        // With a single earlier vertex it repeats that one.
        return n > 1 ? before[n - 1] + (before[n - 1] - before[n - 2]) : before[n - 1];
    case 3:
        // Case 3 moves by a decoded vector scaled by 1e-9, giving a near-duplicate vertex.
        return before[n - 1] + in.point2().asVector() * 1e-9;
    default:
        return in.point2();
    }
}

// n vertices on a pattern: a regular polygon, a zigzag, one line, one point, a spiral.
std::vector<host::Point2d> patternVertices(HostileBytes& in)
{
    // Three plus twice a byte, so always odd: a byte of 10 gives 23 vertices.
    const int n = 3 + 2 * in.byte(); // up to 513
    const int pattern = in.below(5);
    const host::Point2d centre = in.point2();
    const double size = in.number();
    std::vector<host::Point2d> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // t steps once around the circle over the n vertices; with n = 4, t is 0, π/2, π and 3π/2.
        const double t = host::kTwoPi * i / n;
        switch (pattern) {
        case 0:
            // A regular polygon of radius size around the centre.
            v.push_back(centre + host::Vector2d(std::cos(t), std::sin(t)) * size);
            break;
        case 1:
            // A zigzag: x grows by size per vertex while y alternates between 0 and size.
            v.push_back(centre + host::Vector2d(i * size, (i % 2) * size));
            break;
        case 2:
            // All vertices lie on one horizontal line through the centre.
            v.push_back(centre + host::Vector2d(i * size, 0.0));
            break;
        case 3:
            // Every vertex is the same point.
            v.push_back(centre);
            break;
        default:
            // A spiral of three loops whose radius grows by size at each vertex.
            v.push_back(centre + host::Vector2d(std::cos(3 * t), std::sin(3 * t)) * (size * (1 + i)));
            break;
        }
    }
    return v;
}

std::vector<host::Point2d> planVertices(HostileBytes& in)
{
    // A flag chooses a long patterned polyline. Otherwise fewer than kMaxListedVertices vertices
    // are listed one by one, each chosen against those before it.
    if (in.flag())
        return patternVertices(in);
    std::vector<host::Point2d> v;
    const int n = in.below(kMaxListedVertices);
    for (int i = 0; i < n; ++i)
        v.push_back(nextVertex(in, v));
    return v;
}

// The decoded bulge is used only when the flag is set; otherwise the bulge is 0.
double bulgeOf(HostileBytes& in) { return in.flag() ? in.number() : 0.0; }

// The closed flag and, when the bytes ask, a hostile elevation and normal of a plan polyline of either kind.
template <class PlanPolyline>
void closeAndPlace(PlanPolyline& p, HostileBytes& in)
{
    // Reads the closed flag first, then an optional elevation and an optional normal, each behind
    // its own flag. Both plan polyline kinds share these setters, so one template serves both.
    p.setClosed(in.flag());
    if (in.flag())
        p.setElevation(in.number());
    if (in.flag())
        p.setNormal(in.vector3());
}

std::unique_ptr<host::Entity> lightweight(HostileBytes& in)
{
    auto p = std::make_unique<host::LightweightPolyline>();
    // All plan vertices are decoded before any bulge or width, so those bytes come after the
    // vertex bytes.
    for (const host::Point2d& v : planVertices(in)) {
        const double bulge = bulgeOf(in);
        const double start = in.flag() ? in.number() : 0.0;
        // Inserting at numVerts appends the vertex, and the one decoded width is used as both the
        // start and the end width.
        p->addVertexAt(p->numVerts(), v, bulge, start, start);
    }
    closeAndPlace(*p, in);
    return p;
}

std::unique_ptr<host::Entity> polyline2d(HostileBytes& in)
{
    // Vertices are made with hostile values too: appending one refused leaves it out.
    auto p = std::make_unique<host::Polyline2d>();
    for (const host::Point2d& v : planVertices(in)) {
        // Each vertex carries its own bulge. The id filled in by appendVertex is not used here.
        auto vertex = std::make_unique<host::Vertex2d>(v, bulgeOf(in));
        host::ObjectId id;
        p->appendVertex(vertex, id);
    }
    closeAndPlace(*p, in);
    return p;
}

std::unique_ptr<host::Entity> polyline3d(HostileBytes& in)
{
    auto p = std::make_unique<host::Polyline3d>();
    for (const host::Point2d& v : planVertices(in)) {
        // The plan point gets a decoded z when the flag is set, else 0. The 3D polyline takes no
        // elevation or normal, only the closed flag.
        auto vertex = std::make_unique<host::Vertex3d>(host::Point3d(v, in.flag() ? in.number() : 0.0));
        host::ObjectId id;
        p->appendVertex(vertex, id);
    }
    p->setClosed(in.flag());
    return p;
}

std::unique_ptr<host::Entity> makeEntity(HostileBytes& in)
{
    // There are eleven kinds; case 10 falls to the default, an xline.
    switch (in.below(11)) {
    case 0: {
        // Earlier values are read into their own variables because the order in which function
        // arguments are evaluated is unspecified. Only the last read may sit inside the
        // constructor call.
        const host::Point3d start = in.point3();
        return std::make_unique<host::Line>(start, in.point3());
    }
    case 1: {
        const host::Point3d centre = in.point3();
        // The normal is decoded only when the flag is set; otherwise it is the z axis.
        const host::Vector3d normal = in.flag() ? in.vector3() : host::Vector3d::zAxis();
        const double radius = in.number();
        const double start = in.number();
        return std::make_unique<host::Arc>(centre, normal, radius, start, in.number());
    }
    case 2: {
        const host::Point3d centre = in.point3();
        const host::Vector3d normal = in.flag() ? in.vector3() : host::Vector3d::zAxis();
        return std::make_unique<host::Circle>(centre, normal, in.number());
    }
    case 3: {
        const host::Point3d centre = in.point3();
        const host::Vector3d normal = in.flag() ? in.vector3() : host::Vector3d::zAxis();
        const host::Vector3d major = in.vector3();
        const double ratio = in.number();
        const double start = in.number();
        return std::make_unique<host::Ellipse>(centre, normal, major, ratio, start, in.number());
    }
    case 4:
        return std::make_unique<host::PointEntity>(in.point3());
    case 5:
        return lightweight(in);
    case 6:
        return polyline2d(in);
    case 7:
        return polyline3d(in);
    case 8: {
        const host::Point3d at = in.point3();
        const double height = in.number();
        // The text is fixed and the id argument is null; only the position, the height and the
        // last number vary.
        return std::make_unique<host::Text>(at, "AB", host::ObjectId(), height, in.number());
    }
    case 9: {
        const host::Point3d base = in.point3();
        return std::make_unique<host::Ray>(base, in.vector3());
    }
    default: {
        const host::Point3d base = in.point3();
        return std::make_unique<host::Xline>(base, in.vector3());
    }
    }
}

// One change through a setter of the kind, with a hostile value (the host refuses what it refuses).
void setSomething(host::Entity& e, HostileBytes& in)
{
    // The operation choice is read before the type tests, so every kind consumes this byte.
    const int what = in.below(4);
    if (auto* lw = dynamic_cast<host::LightweightPolyline*>(&e)) {
        // The index runs from 0 to numVerts, one past the last vertex. max keeps the bound at
        // least 1, so an empty polyline gets index 0.
        const int index = in.below(std::max(1, lw->numVerts() + 1));
        if (what == 0)
            lw->setBulgeAt(index, in.number());
        else if (what == 1)
            lw->setPointAt(index, in.point2());
        else if (what == 2)
            lw->removeVertexAt(index);
        else
            lw->setClosed(!lw->isClosed());
    } else if (auto* v2 = dynamic_cast<host::Vertex2d*>(&e)) {
        // Choices 1 to 3 all move the vertex.
        if (what == 0)
            v2->setBulge(in.number());
        else
            v2->setPosition(in.point2());
    } else if (auto* v3 = dynamic_cast<host::Vertex3d*>(&e)) {
        v3->setPosition(in.point3());
    } else if (auto* circle = dynamic_cast<host::CircularCurve*>(&e)) {
        if (what == 0)
            circle->setRadius(in.number());
        else
            circle->setCenter(in.point3());
    } else if (auto* line = dynamic_cast<host::Line*>(&e)) {
        line->setEndPoint(in.point3());
    } else if (auto* ellipse = dynamic_cast<host::Ellipse*>(&e)) {
        const double start = in.number();
        // The start parameter is read before the end one, to keep the byte order fixed.
        ellipse->setParams(start, in.number());
    } else if (auto* p2 = dynamic_cast<host::Polyline2d*>(&e)) {
        p2->setClosed(!p2->isClosed());
    } else {
        // Any other kind gets a decoded linetype scale.
        e.setLinetypeScale(in.number());
    }
}

} // namespace

// The comma operator runs newDrawing first, so database_ binds to the fresh working database,
// which the Application owns.
HostileDrawing::HostileDrawing(HostileBytes& in)
    : database_((host::application().newDrawing(), host::application().workingDatabase()))
{
    // Reads 0 to 8 entities, then 0 to 8 changes, so the changes can target the entities just
    // added.
    const int entities = in.byte() % 9;
    for (int i = 0; i < entities; ++i)
        addEntity(in);
    const int changes = in.byte() % 9;
    for (int i = 0; i < changes; ++i)
        change(in);
    // An optional user coordinate system: the origin, then the x axis, then the second axis
    // vector.
    if (in.flag()) {
        const host::Point3d origin = in.point3();
        const host::Vector3d x = in.vector3();
        host::application().coordinates().setUcs(origin, x, in.vector3());
    }
}

HostileDrawing::~HostileDrawing()
{
    // Closes the curves anyCurve opened, then the held objects, while their database is still the
    // working one; the next newDrawing replaces it.
    opened_.clear();
    held_.clear();
}

void HostileDrawing::addEntity(HostileBytes& in)
{
    std::unique_ptr<host::Entity> entity = makeEntity(in);
    host::ObjectId id;
    // On success the id is recorded even if later changes erase the entity.
    if (host::appendToModelSpace(database_, entity, id) == host::ErrorStatus::eOk) {
        entities_.push_back(id);
        host::ObjectPtr<host::Entity> made;
        // The entity is reopened for read only to collect the ids of the vertex objects the
        // polyline now owns, so that changes and anyId can target them. The pointer closes at the
        // end of this block.
        if (database_.openObject(made, id, host::OpenMode::Read) == host::ErrorStatus::eOk) {
            if (const auto* p2 = dynamic_cast<const host::Polyline2d*>(made.get()))
                for (const host::ObjectId v : p2->vertexIds())
                    vertices_.push_back(v);
            if (const auto* p3 = dynamic_cast<const host::Polyline3d*>(made.get()))
                for (const host::ObjectId v : p3->vertexIds())
                    vertices_.push_back(v);
        }
        return;
    }
    // Refused at the door: kept in memory for the services that take open curves.
    if (auto* curve = dynamic_cast<host::Curve*>(entity.get())) {
        entity.release();
        inMemory_.emplace_back(curve);
    }
}

void HostileDrawing::change(HostileBytes& in)
{
    // Only operations 0 and 1 read the flag, and only they may target a vertex directly instead of
    // going through anyId.
    const int operation = in.below(6);
    const host::ObjectId id = operation < 2 && in.flag() && !vertices_.empty()
                                  ? vertices_[static_cast<std::size_t>(in.below(static_cast<int>(vertices_.size())))]
                                  : anyId(in);
    switch (operation) {
    case 0: {
        host::ObjectPtr<host::Entity> e;
        // When the open fails the change is skipped, and its value bytes stay unread.
        if (database_.openObject(e, id, host::OpenMode::Write) == host::ErrorStatus::eOk)
            setSomething(*e, in);
        break;
    }
    case 1: {
        host::ObjectPtr<host::Entity> e;
        if (database_.openObject(e, id, host::OpenMode::Write) == host::ErrorStatus::eOk)
            e->transformBy(in.matrix());
        break;
    }
    case 2:
        database_.erase(id, true);
        break;
    case 3:
        database_.erase(id, false);
        break;
    default:
        // Operation 4 holds the object for read, and operation 5 holds it for write.
        hold(id, operation == 5);
        break;
    }
}

void HostileDrawing::hold(host::ObjectId id, bool forWrite)
{
    host::ObjectPtr<host::Entity> e;
    // A successful open stays in held_ until destruction, and heldCount counts it as open
    // elsewhere while the services run. A failed open holds nothing.
    if (database_.openObject(e, id, forWrite ? host::OpenMode::Write : host::OpenMode::Read) == host::ErrorStatus::eOk)
        held_.push_back(std::move(e));
}

terrain::EntityId HostileDrawing::anyId(HostileBytes& in) const
{
    const int choice = in.below(8);
    // Choices 0 to 4 pick a recorded entity when there is one. With none, they fall through the
    // switch to the null id.
    if (choice < 5 && !entities_.empty())
        return entities_[static_cast<std::size_t>(in.below(static_cast<int>(entities_.size())))];
    switch (choice) {
    case 5:
        return vertices_.empty() ? host::ObjectId()
                                 : vertices_[static_cast<std::size_t>(in.below(static_cast<int>(vertices_.size())))];
    case 6:
        return database_.layerZeroId();
    case 7:
        // A fixed base plus one decoded byte, giving 256 possible ids.
        return host::ObjectId(0xFFFFFF00u + in.byte());
    default:
        return host::ObjectId();
    }
}

const host::Curve* HostileDrawing::anyCurve(HostileBytes& in)
{
    // With the flag set and a curve in memory, that curve is returned; it is owned by inMemory_
    // and never opened.
    if (in.flag() && !inMemory_.empty())
        return inMemory_[static_cast<std::size_t>(in.below(static_cast<int>(inMemory_.size())))].get();
    host::ObjectPtr<host::Curve> curve;
    // anyId may return any kind of id. If the open fails, the caller gets nullptr.
    if (database_.openObject(curve, anyId(in), host::OpenMode::Read) != host::ErrorStatus::eOk)
        return nullptr;
    // The curve stays open in opened_ until releaseCurves, so the returned raw pointer is valid
    // only until then. Opens accumulate across calls.
    opened_.push_back(std::move(curve));
    return opened_.back().get();
}

// runServices calls this after each service call, which brings heldCount back to the held objects
// alone.
void HostileDrawing::releaseCurves() { opened_.clear(); }

} // namespace fuzz
