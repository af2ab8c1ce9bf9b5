// Hatches and regions in drawing files: every loop form and pattern kind of a hatch comes back with the same
// geometry, ezdxf draws the boundaries we write with the areas the host computes (and we read its clockwise arcs
// and ellipses as it draws them), a hatch the host has no form for is kept whole, and a region is saved as its
// loops.
#include "SampleDrawing.h"

#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Region.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/tests/DxfText.h"
#include "host/files/tests/FileTestSupport.h"
#include "host/files/tests/PeerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace host::dxf {
namespace {

using namespace testing;
using S = ErrorStatus;

// Marks the loop as both a polyline and external. An empty bulge list is allowed, as the
// triangular island below shows.
HatchLoop polylineLoop(const std::vector<Point2d>& vertices, const std::vector<double>& bulges)
{
    HatchLoop loop;
    loop.type = kLoopPolyline | kLoopExternal;
    loop.vertices = vertices;
    loop.bulges = bulges;
    return loop;
}

// A square of side 10 at (x, y) whose right side is a half circle outward, run clockwise, and whose bottom is half
// an ellipse below (semi-axes 5 and 2), run clockwise too: area 100 + 12.5 pi + 5 pi.
HatchLoop clockwiseEdgeLoop(double x, double y, bool mirroredEllipse)
{
    HatchLoop loop;
    loop.type = kLoopExternal;
    const Point2d o(x, y);
    loop.edges.push_back(Linear2d::segment(o, o + Vector2d(0, 10)));
    loop.edges.push_back(Linear2d::segment(o + Vector2d(0, 10), o + Vector2d(10, 10)));
    // The arc is centred at (x + 10, y + 5) with radius 5 and starts at angle pi/2, which is the
    // top right corner (x + 10, y + 10) where the top edge ends.
    loop.edges.push_back(Arc2d{o + Vector2d(10, 5), 5.0, kPi / 2, -kPi});
    // From (x + 10, y) to (x, y) below the centre, clockwise: parameters 0 to -pi, or with the minor axis mirrored
    // the same points at parameters 0 to pi.
    loop.edges.push_back(mirroredEllipse ? Curve2d(Ellipse2d{o + Vector2d(5, 0), {5, 0}, -0.4, 0.0, kPi})
                                         : Curve2d(Ellipse2d{o + Vector2d(5, 0), {5, 0}, 0.4, 0.0, -kPi}));
    return loop;
}

// One hatch to round-trip: a label, where it sits, how to build it, and the area the host must
// report.
struct HatchCase {
    const char* name;
    double x, y;
    std::function<void(Hatch&)> make;
    double area;
};

// Each of the four cases is made twice, once at the origin and once at survey coordinates, giving
// eight cases in all. Large coordinates test that precision survives writing and reading.
std::vector<HatchCase> cases()
{
    const double edgeArea = 100 + 12.5 * kPi + 5 * kPi;
    std::vector<HatchCase> out;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{kSurveyX, kSurveyY}}) {
        out.push_back(
            {"solid, bulged outline and an island", x, y,
             [x = x, y = y](Hatch& h) {
                 // ASSERT_EQ inside the lambda only returns from the lambda, which is why it
                 // returns void.
                 ASSERT_EQ(h.setPattern(HatchPatternType::Predefined, "SOLID"), S::eOk);
                 ASSERT_EQ(
                     h.appendLoop(polylineLoop({{x, y}, {x + 20, y}, {x + 20, y + 10}, {x, y + 10}}, {0, 1.0, 0, 0})),
                     S::eOk);
                 ASSERT_EQ(h.appendLoop(polylineLoop({{x + 2, y + 2}, {x + 4, y + 2}, {x + 4, y + 4}}, {})), S::eOk);
             },
             200 + 12.5 * kPi - 2});
        out.push_back({"predefined pattern, clockwise arc and ellipse edges", x, y,
                       [x = x, y = y](Hatch& h) {
                           ASSERT_EQ(h.setPattern(HatchPatternType::Predefined, "ANSI31"), S::eOk);
                           ASSERT_EQ(h.setPatternScale(0.5), S::eOk);
                           ASSERT_EQ(h.setPatternAngle(kPi / 12), S::eOk);
                           ASSERT_EQ(h.appendLoop(clockwiseEdgeLoop(x, y, false)), S::eOk);
                       },
                       edgeArea});
        out.push_back({"user-defined double pattern, mirrored ellipse", x, y,
                       [x = x, y = y](Hatch& h) {
                           ASSERT_EQ(h.setPattern(HatchPatternType::UserDefined, ""), S::eOk);
                           ASSERT_EQ(h.setPatternSpace(0.75), S::eOk);
                           ASSERT_EQ(h.setPatternDouble(true), S::eOk);
                           ASSERT_EQ(h.setPatternAngle(0.3), S::eOk);
                           ASSERT_EQ(h.appendLoop(clockwiseEdgeLoop(x, y, true)), S::eOk);
                       },
                       edgeArea});
        out.push_back(
            {"custom dashed pattern, full circle", x, y,
             [x = x, y = y](Hatch& h) {
                 // A single dashed line family. With the pattern scaled by 2, the boundary is a
                 // circle of radius 2.5, so its area is 6.25 pi.
                 ASSERT_EQ(h.setCustomPattern("SURVEY", {{0.2, {0.5, 0.25}, {0.3, 1.5}, {2.0, -0.5, 0.0}}}), S::eOk);
                 ASSERT_EQ(h.setPatternScale(2.0), S::eOk);
                 HatchLoop loop;
                 loop.edges.push_back(Arc2d::circle({x + 3, y + 4}, 2.5));
                 ASSERT_EQ(h.appendLoop(loop), S::eOk);
             },
             6.25 * kPi});
    }
    return out;
}

// The database of one case's hatch and the hatch's handle.
std::unique_ptr<Database> drawingOf(const HatchCase& c, std::uint64_t& handle)
{
    auto db = std::make_unique<Database>();
    auto hatch = std::make_unique<Hatch>();
    c.make(*hatch);
    handle = db->peek(append(*db, std::move(hatch)))->handle();
    return db;
}

// Compares each loop piece at four fractions of its parameter range. The absolute 1e-8 must hold
// at survey coordinates too.
void expectSameLoops(const Hatch& a, const Hatch& b)
{
    ASSERT_EQ(a.numLoops(), b.numLoops());
    for (int i = 0; i < a.numLoops(); ++i) {
        HatchLoop x, y;
        a.getLoopAt(i, x);
        b.getLoopAt(i, y);
        const std::vector<Curve2d> px = loopPieces(x), py = loopPieces(y);
        ASSERT_EQ(px.size(), py.size());
        for (std::size_t k = 0; k < px.size(); ++k)
            for (double t : {0.0, 0.3, 0.7, 1.0}) {
                const Point2d p = pointAt(px[k], t * uEnd(px[k])), q = pointAt(py[k], t * uEnd(py[k]));
                EXPECT_NEAR(p.x, q.x, 1e-8) << "loop " << i << " piece " << k << " at " << t;
                EXPECT_NEAR(p.y, q.y, 1e-8) << "loop " << i << " piece " << k << " at " << t;
            }
    }
}

class AreaFileTest : public ::testing::Test {
protected:
    const files::testing::TempFolder folder;
};

// Writes at AC1015 and reads the result back. It then checks the area, the loops and the pattern,
// and finally that writing the read database gives the first text byte for byte, so nothing drifts
// on a second save.
TEST_F(AreaFileTest, EveryLoopFormAndPatternKindComesBackTheSame)
{
    for (const HatchCase& c : cases()) {
        SCOPED_TRACE(std::string(c.name) + (c.x == 0.0 ? " at the origin" : " at survey coordinates"));
        std::uint64_t handle = 0;
        const std::unique_ptr<Database> db = drawingOf(c, handle);
        const std::string first = writeDxf(drawingDocument(*db, {"AC1015", ""}));
        const DrawingRead read = readDrawingText(first);
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // notes is not empty.
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
        const auto* original = static_cast<const Hatch*>(db->peek(db->idOfHandle(handle)));
        // The read object is dynamic_cast because the reader may hold a hatch as another kind of
        // object, as the spline test shows.
        const auto* back = dynamic_cast<const Hatch*>(read.database->peek(read.database->idOfHandle(handle)));
        ASSERT_NE(back, nullptr);
        double area = 0.0;
        ASSERT_EQ(back->getArea(area), S::eOk);
        EXPECT_NEAR(area, c.area, 1e-9 * c.area);
        expectSameLoops(*original, *back);
        EXPECT_EQ(back->patternType(), original->patternType());
        EXPECT_EQ(back->patternName(), original->patternName());
        EXPECT_DOUBLE_EQ(back->patternScale(), original->patternScale());
        // The angle is written in degrees and converted back, so it is compared within 1e-15
        // rather than exactly.
        EXPECT_NEAR(back->patternAngle(), original->patternAngle(), 1e-15);
        EXPECT_EQ(back->isPatternDouble(), original->isPatternDouble());
        EXPECT_EQ(back->patternLines().size(), original->patternLines().size());
        EXPECT_EQ(writeDxf(drawingDocument(*read.database, {"AC1015", ""})), first);
    }
}

// Blanks the brackets, braces, commas, colons and quotes, then splits on whitespace. A word that
// starts with a digit and has a dot is an area, and any other word becomes the key. The example
// yields 4B to [100.0] and 4C to [154.9, 2.69]. 4B starts with a digit but has no dot, so it stays
// a key.
std::map<std::string, std::vector<double>> peerPathAreas(const std::string& path)
{
    // {"4B": [100.0], "4C": [154.9, 2.69]}
    std::map<std::string, std::vector<double>> out;
    std::string text = peer("hatch-paths " + path);
    for (char& ch : text)
        if (ch == '{' || ch == '}' || ch == '[' || ch == ']' || ch == ',' || ch == ':' || ch == '"')
            ch = ' ';
    std::istringstream in(text);
    std::string word, key;
    while (in >> word) {
        if (std::isdigit(static_cast<unsigned char>(word[0])) && word.find('.') != std::string::npos)
            out[key].push_back(std::stod(word));
        else
            key = word;
    }
    return out;
}

// Puts all eight hatches into one drawing and writes it at two versions. It then checks that ezdxf
// audits the file cleanly and finds each hatch's area under its handle.
TEST_F(AreaFileTest, EzdxfDrawsTheBoundariesWeWriteWithTheHostsAreas)
{
    auto db = std::make_unique<Database>();
    std::vector<std::pair<std::string, double>> expected;
    for (const HatchCase& c : cases()) {
        auto hatch = std::make_unique<Hatch>();
        c.make(*hatch);
        const ObjectId id = append(*db, std::move(hatch));
        // handleText is the form of the handle that the peer's report uses as its key.
        expected.emplace_back(db->peek(id)->handleText(), c.area);
    }
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const std::string path = folder.file(std::string(version) + ".dxf");
        writeDrawingFile(*db, path, {version, ""});
        expectCleanAudit(peer("audit " + path));
        const auto areas = peerPathAreas(path);
        for (const auto& [handle, area] : expected) {
            SCOPED_TRACE(handle);
            const auto found = areas.find(handle);
            ASSERT_NE(found, areas.end());
            ASSERT_FALSE(found->second.empty());
            // The outline less its islands. ezdxf's flattening carries 1e-4 of the area, and its sums of products of
            // survey coordinates (1e13) about 1e-2; a wrong arc sense would be off by tens.
            double sum = found->second.front();
            for (std::size_t i = 1; i < found->second.size(); ++i)
                sum -= found->second[i];
            // Here the floor of 2e-2 governs: the 154.98 of the edge cases gives 1e-4 of only
            // about 0.0155, and the 237.27 of the bulged outline gives about 0.0237.
            EXPECT_NEAR(sum, area, std::max(1e-4 * area, 2e-2));
        }
    }
}

// Reads a drawing that ezdxf made. For each hatch ezdxf reports, the host's area must equal the
// outline less the islands. At least two hatches are required, so the file holds more than one
// kind.
TEST_F(AreaFileTest, EzdxfsClockwiseEdgesAndPatternsReadAsItDrawsThem)
{
    const std::string theirs = folder.file("theirs.dxf");
    peer("make R2013 " + theirs);
    const auto areas = peerPathAreas(theirs);
    const DrawingRead read = readDrawingFile(theirs);
    ASSERT_GE(areas.size(), 2u);
    for (const auto& [handle, paths] : areas) {
        SCOPED_TRACE(handle);
        const auto* hatch = dynamic_cast<const Hatch*>(
            read.database->peek(read.database->idOfHandle(std::stoull(handle, nullptr, 16))));
        ASSERT_NE(hatch, nullptr);
        // The hatch is evaluated before its area is asked.
        ASSERT_EQ(hatch->evaluateHatch(), S::eOk);
        double area = 0.0;
        ASSERT_EQ(hatch->getArea(area), S::eOk);
        double sum = paths.front();
        for (std::size_t i = 1; i < paths.size(); ++i)
            sum -= paths[i];
        EXPECT_NEAR(area, sum, std::max(1e-4 * sum, 2e-2));
        if (!hatch->isSolidFill()) {
            // ANSI31 at 15 degrees and half scale: the host's own table, drawn as ezdxf wrote it.
            EXPECT_EQ(hatch->patternType(), HatchPatternType::Predefined);
            EXPECT_EQ(hatch->patternName(), "ANSI31");
            EXPECT_NEAR(hatch->patternAngle(), kPi / 12, 1e-12);
        }
    }
}

// One HATCH of the ENTITIES section (its 0 group is at line 5) with the given AcDbHatch groups.
std::string hatchDrawing(const Pairs& body)
{
    return dxfText(entities(Pairs{{0, "HATCH"}, {5, "A0"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbHatch"}} + body));
}

// Elevation at the origin, extrusion +z, pattern SOLID, the solid fill flag 70 set, and
// associativity 71 off.
const Pairs kSolidHead = {{10, "0"},  {20, "0"},    {30, "0"}, {210, "0"}, {220, "0"},
                          {230, "1"}, {2, "SOLID"}, {70, "1"}, {71, "0"}};

TEST_F(AreaFileTest, BadHatchesGiveTheirErrorAndLine)
{
    const files::testing::ErrorCase cases[] = {
        {"path count beyond what follows", hatchDrawing(kSolidHead + Pairs{{91, "5"}, {92, "2"}}), 34, "counts 5"},
        {"vertex count that is no number",
         hatchDrawing(kSolidHead + Pairs{{91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "many"}}), 42, "many"},
        {"edge without its end",
         hatchDrawing(kSolidHead + Pairs{{91, "1"}, {92, "1"}, {93, "1"}, {72, "1"}, {10, "0"}, {20, "0"}, {97, "0"}}),
         46, "line edge's end"},
        {"arc edge with a negative radius",
         hatchDrawing(kSolidHead + Pairs{{91, "1"},
                                         {92, "1"},
                                         {93, "1"},
                                         {72, "2"},
                                         {10, "0"},
                                         {20, "0"},
                                         {40, "-1"},
                                         {50, "0"},
                                         {51, "90"},
                                         {73, "1"},
                                         {97, "0"},
                                         {75, "0"},
                                         {76, "1"}}),
         36, "boundary path"},
    };
    for (const files::testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        files::testing::expectErrorAt<DxfError>([&] { readDrawingText(c.text); }, c.line, c.message);
    }
}

TEST_F(AreaFileTest, AHatchWithASplineEdgeIsKeptWholeAsTheFileGaveIt)
{
    // Edge type 4 (72) is a spline, which the host has no hatch form for.
    const Pairs spline = {{91, "1"}, {92, "1"}, {93, "1"}, {72, "4"}, {94, "3"}, {73, "0"}, {74, "0"},
                          {95, "0"}, {96, "0"}, {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}};
    const DrawingRead read = readDrawingText(hatchDrawing(kSolidHead + spline));
    const DbObject* kept = read.database->peek(read.database->idOfHandle(0xA0));
    ASSERT_NE(kept, nullptr);
    // The object under handle A0 exists but is not a Hatch: it is held as the file gave it.
    EXPECT_EQ(dynamic_cast<const Hatch*>(kept), nullptr);
    const std::string saved = writeDxf(drawingDocument(*read.database, {"AC1015", ""}));
    // The searches follow the writer's layout, where group codes are right-aligned in three
    // characters.
    EXPECT_NE(saved.find("HATCH\n  5\nA0\n"), std::string::npos);
    EXPECT_NE(saved.find(" 72\n4\n 94\n3\n"), std::string::npos) << saved.substr(0, 3000);
}

// The region becomes lightweight polylines. The outline keeps the region's handle, colour,
// elevation and extended data, and the hole is the second entity of model space.
TEST_F(AreaFileTest, ARegionIsSavedAsItsLoopsWithItsPropertiesAndArea)
{
    auto db = std::make_unique<Database>();
    // The application is registered before extended data names it.
    ASSERT_EQ(db->registerApplication("ORVEX"), S::eOk);
    auto region = std::make_unique<Region>();
    const double x = kSurveyX, y = kSurveyY;
    // A 20 x 10 outline whose right side bulges out in a half circle, with a square hole of side 2.
    exact::Shape shape{
        {exact::Face{exact::Loop{{{x, y, 0}, {x + 20, y, 1.0}, {x + 20, y + 10, 0}, {x, y + 10, 0}}},
                     {exact::Loop{{{x + 2, y + 2, 0}, {x + 2, y + 4, 0}, {x + 4, y + 4, 0}, {x + 4, y + 2, 0}}}}}}};
    ASSERT_EQ(region->setShape(shape), S::eOk);
    ASSERT_EQ(region->setElevation(12.5), S::eOk);
    ASSERT_EQ(region->setColorIndex(3), S::eOk);
    ASSERT_EQ(region->setXData({DataValue::ofText(1001, "ORVEX"), DataValue::ofText(1000, "plot 7")}), S::eOk);
    double area = 0.0;
    ASSERT_EQ(region->getArea(area), S::eOk);
    const std::uint64_t handle = db->peek(append(*db, std::move(region)))->handle();

    const std::string path = folder.file("region.dxf");
    writeDrawingFile(*db, path, {"AC1027", ""});
    expectCleanAudit(peer("audit " + path));
    const DrawingRead read = readDrawingFile(path);
    const Database& back = *read.database;
    const auto* outline = dynamic_cast<const LightweightPolyline*>(back.peek(back.idOfHandle(handle)));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isClosed());
    EXPECT_EQ(outline->color().index, 3);
    // Compared exactly, since 12.5 is representable and copied through unchanged.
    EXPECT_EQ(outline->elevation(), 12.5);
    EXPECT_EQ(outline->xData("ORVEX").size(), 2u);
    double outer = 0.0, hole = 0.0;
    ASSERT_EQ(outline->getArea(outer), S::eOk);
    const auto& space = static_cast<const BlockTableRecord&>(*back.peek(back.modelSpaceId()));
    const std::vector<ObjectId> ids = space.entityIds();
    // Exactly two entities: the outline and the hole, nothing else.
    ASSERT_EQ(ids.size(), 2u);
    const auto* inner = dynamic_cast<const LightweightPolyline*>(back.peek(ids[1]));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->getArea(hole), S::eOk);
    // The outline's area less the hole's must match the region's own area within a relative 1e-9.
    EXPECT_NEAR(outer - hole, area, 1e-9 * area);
}

} // namespace
} // namespace host::dxf
