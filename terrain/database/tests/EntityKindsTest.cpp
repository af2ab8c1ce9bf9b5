/*
 * Checks every entity-kind predicate of the module against one drawing that holds one entity of
 * each kind, using a table of predicates and the names they should accept. For each predicate, an
 * entity must get 1 only if its name is in that predicate's yes list and 0 otherwise, so a
 * predicate that also answers for a neighbouring kind fails. Kinds that the host has no class for
 * are faked with NamedEntity, a text that reports a chosen type name. Every predicate must also
 * answer 0 for a null id and for a layer, which is an object but not an entity.
 */
#include "terrain/database/EntityKinds.h"

#include "host/entities/AttributeDefinition.h"
#include "host/entities/Ellipse.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Ray.h"
#include "host/entities/Text.h"
#include "terrain/database/DatabaseConstants.h"
#include "terrain/testing/DrawingFixture.h"

#include <map>

namespace terrain {
namespace {

using testing::Drawing;

// An entity known to the module only by its host type name (hatches and regions until the host has them, the
// express tools' arc-aligned text).
class NamedEntity : public host::Text {
public:
    // Keeps the pointer, not a copy of the characters, so the name must outlive the entity and
    // every clone of it; the module's type-name constants are passed here.
    explicit NamedEntity(const char* name) : name_(name) {}
    const char* typeName() const override { return name_; }
    // Overridden so that copies the host makes stay NamedEntity and keep the reported type name
    // instead of becoming a plain Text.
    std::unique_ptr<host::Entity> clone() const override { return std::make_unique<NamedEntity>(*this); }
    std::unique_ptr<host::SavedState> saveState() const override { return host::saveStateOf(*this); }

private:
    const char* name_;
};

TEST(EntityKinds, EachTestAnswersForItsKindsOnly)
{
    Drawing d;
    const std::map<std::string, EntityId> entities = {
        {"line", d.line({0, 0, 0}, {1, 0, 0})},
        {"arc", d.arc({0, 0, 0}, 1, 0, 1)},
        {"circle", d.circle({0, 0, 0}, 1)},
        {"lw", d.lw({{0, 0}, {1, 1}})},
        {"2d", d.poly2d({{0, 0}, {1, 1}})},
        {"3d", d.poly3d({{0, 0, 0}, {1, 1, 1}})},
        {"text", d.add(std::make_unique<host::Text>(host::Point3d(), "a"))},
        {"mtext", d.add(std::make_unique<host::MText>(host::Point3d(), "a"))},
        {"attdef", d.add(std::make_unique<host::AttributeDefinition>())},
        {"point", d.add(std::make_unique<host::PointEntity>(host::Point3d()))},
        {"ellipse", d.add(std::make_unique<host::Ellipse>(host::Point3d(), host::Vector3d::zAxis(),
                                                          host::Vector3d::xAxis(), 0.5))},
        {"ray", d.add(std::make_unique<host::Ray>(host::Point3d(), host::Vector3d::xAxis()))},
        {"hatch", d.add(std::make_unique<NamedEntity>(kHatchTypeName))},
        {"region", d.add(std::make_unique<NamedEntity>(kRegionTypeName))},
        {"arctext", d.add(std::make_unique<NamedEntity>(kFurtherTextTypeName))},
    };
    struct Case {
        const char* test;
        // Each predicate takes an id and returns an int, 1 for yes.
        int (*call)(EntityId);
        std::vector<std::string> yes;
    };
    // isBlockReference and isAttribute have empty yes lists, because none of the fifteen entities
    // is a block reference or an attribute, so they must answer 0 for all of them.
    const std::vector<Case> cases = {
        {"isCurve", isCurve, {"line", "arc", "circle", "lw", "2d", "3d", "ellipse", "ray"}},
        {"isLine", isLine, {"line"}},
        {"isArc", isArc, {"arc"}},
        {"isCircle", isCircle, {"circle"}},
        {"isHatch", isHatch, {"hatch"}},
        {"isLightweightPolyline", isLightweightPolyline, {"lw"}},
        {"is2dPolyline", is2dPolyline, {"2d"}},
        {"isAnyPolyline", isAnyPolyline, {"lw", "2d", "3d"}},
        {"isBlockReference", isBlockReference, {}},
        {"isRegion", isRegion, {"region"}},
        // Attribute definitions are texts with a tag; the test entities of a type name are texts underneath too.
        {"isText", isText, {"text", "mtext", "attdef", "hatch", "region", "arctext"}},
        {"isPoint", isPoint, {"point"}},
        {"isEllipse", isEllipse, {"ellipse"}},
        {"is3dPolyline", is3dPolyline, {"3d"}},
        {"isMText", isMText, {"mtext"}},
        {"isAttributeDefinition", isAttributeDefinition, {"attdef"}},
        {"isAttribute", isAttribute, {}},
        {"isRay", isRay, {"ray"}},
    };
    for (const Case& c : cases) {
        for (const auto& [name, id] : entities) {
            // An entity is expected to pass only when its map key is in the case's yes list.
            const bool expected = std::find(c.yes.begin(), c.yes.end(), name) != c.yes.end();
            // The predicate and entity names are streamed so that a failure names the pair.
            EXPECT_EQ(d.closed(c.call(id)), expected ? 1 : 0) << c.test << " of " << name;
        }
        EXPECT_EQ(d.closed(c.call(EntityId())), 0) << c.test;
        // The id of layer 0 stands for an object that exists but is not an entity.
        EXPECT_EQ(d.closed(c.call(d.db.layerZeroId())), 0) << c.test << " of a layer";
    }
}

} // namespace
} // namespace terrain
