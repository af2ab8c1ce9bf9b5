// The sample site as our own reader sees it: what a surveyor's drawing holds, consistent with itself.
#include "shell/samples/SiteDrawing.h"

#include "host/database/BlockTable.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/ProxyEntity.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfReader.h"
#include "host/files/dxf/DxfWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace shell::samples {
namespace {

using host::dxf::DxfDocument;
using host::dxf::DxfObject;

struct Plan {
    double x, y;
};

// Takes the first tag with the code anywhere in the object, or an empty string when there is none.
// A missing layer or style then fails as a set lookup rather than crashing.
std::string textOf(const DxfObject& o, int code)
{
    const host::dxf::Tag* t = o.all().find(code);
    return t ? std::string(t->value) : std::string();
}

// Returns 0.0 when the tag is absent. For an LWPOLYLINE, the first code 10 is its first vertex.
double realOf(const DxfObject& o, int code)
{
    const host::dxf::Tag* t = o.all().find(code);
    return t ? t->asReal() : 0.0;
}

// Each 20 is paired with the 10 before it, so each code 20 must come after its 10 within
// AcDbPolyline. Bulges in code 42 are ignored, which suits the contours, since they have none.
std::vector<Plan> vertices(const DxfObject& polyline)
{
    std::vector<Plan> out;
    const host::dxf::TagSpan tags = polyline.subclass("AcDbPolyline");
    for (const host::dxf::Tag& t : tags)
        if (t.code == 10)
            out.push_back({t.asReal(), 0});
        else if (t.code == 20)
            out.back().y = t.asReal();
    return out;
}

// Crossings of a ray to the east with the ring's straight edges.
bool inside(const std::vector<Plan>& ring, Plan p)
{
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Plan a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            in = !in;
    }
    return in;
}

class SiteDrawing : public ::testing::Test {
protected:
    // Read back from the text we write, so that what is checked is what the file says.
    const DxfDocument doc = host::dxf::readDxf(host::dxf::writeDxf(siteDrawing()));
    const std::vector<DxfObject>& entities = doc.section("ENTITIES")->objects;

    // Only top-level model-space entities are searched; attributes inside sequences are not.
    std::vector<const DxfObject*> ofType(std::string_view type) const
    {
        std::vector<const DxfObject*> out;
        for (const DxfObject& e : entities)
            if (e.type == type)
                out.push_back(&e);
        return out;
    }
};

// A fresh drawing is written and compared with the written read-back one, so both determinism and
// a lossless round trip are checked.
TEST_F(SiteDrawing, IsTheSameEveryTime) { EXPECT_EQ(host::dxf::writeDxf(siteDrawing()), host::dxf::writeDxf(doc)); }

// Every layer and style an entity names is in its table, and every entity is at survey coordinates.
TEST_F(SiteDrawing, NamesOnlyWhatItsTablesHoldAndLiesOnTheSurveyGrid)
{
    std::set<std::string> layers, styles;
    for (const DxfObject& e : doc.table("LAYER")->entries)
        layers.insert(textOf(e, 2));
    for (const DxfObject& e : doc.table("STYLE")->entries)
        styles.insert(textOf(e, 2));
    const auto check = [&](const DxfObject& e) {
        EXPECT_EQ(layers.count(textOf(e, 8)), 1u) << e.type << " on " << textOf(e, 8);
        if (e.type == "TEXT" || e.type == "MTEXT" || e.type == "ATTRIB" || e.type == "ATTDEF") {
            EXPECT_EQ(styles.count(textOf(e, 7)), 1u) << e.type << " in " << textOf(e, 7);
        }
    };
    for (const DxfObject& e : entities) {
        check(e);
        for (const DxfObject& a : e.sequence)
            check(a);
        // Only model-space entities get the grid check, because block contents are relative to
        // their base. The title block's corner, 50 south of the site, still lies inside the -100
        // margin.
        const double x = realOf(e, 10), y = realOf(e, 20);
        EXPECT_TRUE(x > kSiteEast - 100 && x < kSiteEast + 450 && y > kSiteNorth - 100 && y < kSiteNorth + 350)
            << e.type << " at " << x << "," << y;
    }
    for (const host::dxf::DxfBlock& b : doc.section("BLOCKS")->blocks)
        for (const DxfObject& e : b.entities)
            check(e);
}

TEST_F(SiteDrawing, HasABoundaryWithArcsAndContoursOfEveryLevel)
{
    int boundaries = 0, arcs = 0;
    std::set<double> levels;
    for (const DxfObject* p : ofType("LWPOLYLINE")) {
        const std::string layer = textOf(*p, 8);
        if (layer == "\xE8\xBE\xB9\xE7\x95\x8C") { // 边界
            ++boundaries;
            // Bit 1 of code 70 is the closed flag that polyline writes.
            EXPECT_EQ(p->all().find(70)->asInt32() & 1, 1) << "closed";
            for (const host::dxf::Tag& t : p->subclass("AcDbPolyline"))
                arcs += t.code == 42 && t.asReal() != 0.0;
        } else if (layer == "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF" || layer == "\xE8\xAE\xA1\xE6\x9B\xB2\xE7\xBA\xBF") {
            levels.insert(realOf(*p, 38)); // 等高线, 计曲线
        }
    }
    EXPECT_EQ(boundaries, 1);
    EXPECT_GE(arcs, 2);
    EXPECT_EQ(levels.size(), 13u);
    EXPECT_EQ(*levels.begin(), 102.0);
    EXPECT_EQ(*levels.rbegin(), 114.0);
}

// Each reference names a block with a definition for each of its attributes, and ends with SEQEND.
TEST_F(SiteDrawing, BlocksCarryTheirAttributes)
{
    std::map<std::string, std::set<std::string>> definitions;
    for (const host::dxf::DxfBlock& b : doc.section("BLOCKS")->blocks)
        for (const DxfObject& e : b.entities)
            if (e.type == "ATTDEF")
                definitions[textOf(b.begin, 2)].insert(textOf(e, 2));
    std::map<std::string, int> references;
    for (const DxfObject* insert : ofType("INSERT")) {
        const std::string block = textOf(*insert, 2);
        ++references[block];
        ASSERT_FALSE(insert->sequence.empty()) << block;
        EXPECT_EQ(insert->sequence.back().type, "SEQEND");
        std::set<std::string> tags;
        // Every entry but the last SEQEND must be an ATTRIB owned by the reference's handle.
        for (std::size_t i = 0; i + 1 < insert->sequence.size(); ++i) {
            const DxfObject& a = insert->sequence[i];
            EXPECT_EQ(a.type, "ATTRIB");
            EXPECT_EQ(a.owner(), insert->handle());
            tags.insert(textOf(a, 2));
        }
        EXPECT_EQ(tags, definitions[block]) << block;
    }
    // The expected counts are 3 × 4 spot heights, two benchmarks and one title block.
    EXPECT_EQ(references, (std::map<std::string, int>{{"BM", 2}, {"SPOT", 12}, {"TITLE", 1}}));
}

// Read by the host's drawing files, the references are the host's block references, each with an attribute for
// every definition of its block, and nothing of them is kept aside.
TEST_F(SiteDrawing, ComesBackAsTheHostsBlockReferences)
{
    // This reads through the host's drawing reader rather than the tag-level reader, so it checks
    // the conversion into database objects.
    const host::dxf::DrawingRead read = host::dxf::readDrawingText(host::dxf::writeDxf(siteDrawing()));
    EXPECT_TRUE(read.notes.empty()) << read.notes.front();
    const host::Database& db = *read.database;
    auto entitiesOf = [&](host::ObjectId block) {
        std::vector<const host::Entity*> out;
        for (host::ObjectId id : static_cast<const host::BlockTableRecord&>(*db.peek(block)).entityIds())
            out.push_back(static_cast<const host::Entity*>(db.peek(id)));
        return out;
    };
    std::map<std::string, int> references;
    for (const host::Entity* entity : entitiesOf(db.modelSpaceId())) {
        EXPECT_EQ(dynamic_cast<const host::ProxyEntity*>(entity), nullptr) << entity->typeName();
        const auto* reference = dynamic_cast<const host::BlockReference*>(entity);
        if (reference == nullptr)
            continue;
        const auto& block = static_cast<const host::BlockTableRecord&>(*db.peek(reference->blockTableRecord()));
        ++references[block.name()];
        std::set<std::string> defined, carried;
        for (const host::Entity* member : entitiesOf(reference->blockTableRecord()))
            if (const auto* definition = dynamic_cast<const host::AttributeDefinition*>(member))
                defined.insert(definition->tag());
        for (host::ObjectId id : reference->attributeIds()) {
            const auto& attribute = static_cast<const host::Attribute&>(*db.peek(id));
            carried.insert(attribute.tag());
            EXPECT_FALSE(attribute.textString().empty()) << attribute.tag();
        }
        EXPECT_EQ(carried, defined) << block.name();
    }
    EXPECT_EQ(references, (std::map<std::string, int>{{"BM", 2}, {"SPOT", 12}, {"TITLE", 1}}));
}

// A spot height inside a contour's ring lies above that contour's level, one outside below it.
TEST_F(SiteDrawing, SpotHeightsAgreeWithTheContours)
{
    // Only contours carry code 38, because polyline writes an elevation only when it is non-zero.
    std::vector<std::pair<double, std::vector<Plan>>> rings;
    for (const DxfObject* p : ofType("LWPOLYLINE"))
        if (p->all().find(38))
            rings.emplace_back(realOf(*p, 38), vertices(*p));
    ASSERT_EQ(rings.size(), 13u);
    int checked = 0;
    for (const DxfObject* insert : ofType("INSERT")) {
        if (textOf(*insert, 2) != "SPOT")
            continue;
        const Plan at{realOf(*insert, 10), realOf(*insert, 20)};
        // The first sequence entry is ELEV, as points writes it.
        const double level = std::stod(textOf(insert->sequence.front(), 1));
        for (const auto& [contour, ring] : rings) {
            if (inside(ring, at)) {
                // The 0.05 tolerance allows for ELEV's two-decimal rounding and for each ring
                // being a 90-sided polygon rather than the exact curve.
                EXPECT_GT(level, contour - 0.05) << at.x << "," << at.y;
            } else {
                EXPECT_LT(level, contour + 0.05) << at.x << "," << at.y;
            }
            ++checked;
        }
    }
    // 12 spot heights, each tested against all 13 rings.
    EXPECT_EQ(checked, 12 * 13);
}

TEST_F(SiteDrawing, WritesTextsInChineseAndLatin)
{
    std::set<std::string> texts;
    for (const DxfObject* t : ofType("TEXT"))
        texts.insert(textOf(*t, 1));
    EXPECT_EQ(texts.count("\xE5\x9C\xBA\xE5\x9C\xB0\xE5\xB9\xB3\xE9\x9D\xA2\xE5\x9B\xBE"), 1u); // 场地平面图
    EXPECT_EQ(texts.count("SITE PLAN 1:500"), 1u);
    ASSERT_EQ(ofType("MTEXT").size(), 1u);
    // In the C++ literal, "\\P" is a backslash followed by P, the paragraph code mtext contents
    // use.
    EXPECT_NE(textOf(*ofType("MTEXT").front(), 1).find("\\P"), std::string::npos);
}

} // namespace
} // namespace shell::samples
