#pragma once
// A small drawing with one of each kind the host keeps, made through the host's own interface: survey
// coordinates, a Chinese layer and text, bulges and widths, every table the host has.

#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/RegAppTable.h"
#include "host/database/TextStyleTable.h"
#include "host/database/UcsTable.h"
#include "host/database/ViewTable.h"
#include "host/entities/Append.h"
#include "host/entities/Arc.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Ray.h"
#include "host/entities/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace host::dxf::testing {

inline constexpr double kSurveyX = 3512345.678901234;
inline constexpr double kSurveyY = 512345.6789012345;
inline const std::string kContours = "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF"; // 等高线

template <class Record>
ObjectId addRecord(Database& db, ObjectId table, std::unique_ptr<Record> record)
{
    ObjectPtr<SymbolTable> opened;
    EXPECT_EQ(db.openObject(opened, table, OpenMode::Write), ErrorStatus::eOk);
    ObjectId id;
    EXPECT_EQ(opened->add(record, id), ErrorStatus::eOk);
    return id;
}

template <class Record>
std::unique_ptr<Record> named(const std::string& name)
{
    auto record = std::make_unique<Record>();
    record->setName(name);
    return record;
}

inline ObjectId append(Database& db, std::unique_ptr<Entity> entity, ObjectId layer = ObjectId())
{
    if (!layer.isNull())
        entity->setLayer(layer);
    ObjectId id;
    EXPECT_EQ(appendToModelSpace(db, entity, id), ErrorStatus::eOk);
    return id;
}

// A block of that name and origin holding the entities.
inline ObjectId addBlock(Database& db, const std::string& name, const Point3d& origin,
                         std::vector<std::unique_ptr<Entity>> entities)
{
    auto record = named<BlockTableRecord>(name);
    record->setOrigin(origin);
    const ObjectId id = addRecord(db, db.blockTableId(), std::move(record));
    ObjectPtr<BlockTableRecord> block;
    EXPECT_EQ(db.openObject(block, id, OpenMode::Write), ErrorStatus::eOk);
    for (std::unique_ptr<Entity>& entity : entities) {
        ObjectId ignored;
        EXPECT_EQ(appendEntity(*block, entity, ignored), ErrorStatus::eOk);
    }
    return id;
}

template <class Tagged>
std::unique_ptr<Tagged> tagged(const std::string& tag, const std::string& text, const Point3d& at, double height)
{
    auto made = std::make_unique<Tagged>();
    made->setTag(tag);
    made->setTextString(text);
    made->setPosition(at);
    made->setAlignmentPoint(at);
    made->setHeight(height);
    return made;
}

// A spot height: a dot (a block of its own, so the spot nests it), a tick, its level shown and its number hidden.
inline void addSpotHeights(Database& db, ObjectId layer)
{
    std::vector<std::unique_ptr<Entity>> dot;
    dot.push_back(std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::zAxis(), 0.25));
    const ObjectId dotBlock = addBlock(db, "DOT", Point3d(), std::move(dot));
    std::vector<std::unique_ptr<Entity>> spot;
    spot.push_back(std::make_unique<BlockReference>(Point3d(1, 0, 0), dotBlock));
    spot.push_back(std::make_unique<Line>(Point3d(1, 0, 0), Point3d(1.5, 0.5, 0)));
    auto level = tagged<AttributeDefinition>("ELEV", "0.00", {1.6, 0.1, 0}, 0.5);
    level->setPrompt("Level");
    level->setVerifiable(true);
    spot.push_back(std::move(level));
    auto number = tagged<AttributeDefinition>("PT", "", {1.6, -0.6, 0}, 0.4);
    number->setPrompt("\xE7\x82\xB9\xE5\x8F\xB7"); // 点号
    number->setInvisible(true);
    number->setPreset(true);
    number->setFieldLength(8);
    number->setHorizontalMode(1);
    number->setVerticalMode(2);
    number->setAlignmentPoint({2.0, -0.4, 0});
    spot.push_back(std::move(number));
    const ObjectId spotBlock = addBlock(db, "SPOT", Point3d(1, 0, 0), std::move(spot));

    auto reference = std::make_unique<BlockReference>(Point3d(kSurveyX + 5, kSurveyY + 5, 0), spotBlock);
    reference->setScaleFactors({2, 2, 2});
    reference->setRotation(0.5);
    reference->setLayer(layer);
    auto shown = tagged<Attribute>("ELEV", "112.25", {kSurveyX + 6.2, kSurveyY + 5.3, 0}, 1.0);
    shown->setRotation(0.5);
    ObjectId ignored;
    EXPECT_EQ(reference->appendAttribute(shown, ignored), ErrorStatus::eOk);
    auto hidden = tagged<Attribute>("PT", "P-07 \xE7\x82\xB9", {kSurveyX + 6.2, kSurveyY + 4.1, 0}, 0.8);
    hidden->setInvisible(true);
    hidden->setFieldLength(8);
    hidden->setHorizontalMode(1);
    hidden->setVerticalMode(2);
    hidden->setAlignmentPoint({kSurveyX + 7, kSurveyY + 4.4, 0});
    EXPECT_EQ(reference->appendAttribute(hidden, ignored), ErrorStatus::eOk);
    append(db, std::move(reference));
    // Tilted, mirrored, without attributes.
    auto tilted = std::make_unique<BlockReference>(Point3d(3, 4, 5), spotBlock);
    tilted->setNormal({0, 0.6, 0.8});
    tilted->setScaleFactors({1.5, -1.5, 1.5});
    tilted->setRotation(4.0);
    append(db, std::move(tilted));
}

// Every kind of entity and table record the host keeps.
inline std::unique_ptr<Database> sampleDatabase()
{
    auto db = std::make_unique<Database>();
    auto dashed = named<LinetypeTableRecord>("DASHED");
    dashed->setDescription("Dashed __ __ __");
    dashed->setDashes({0.5, -0.25});
    const ObjectId dashes = addRecord(*db, db->linetypeTableId(), std::move(dashed));
    auto contours = named<LayerTableRecord>(kContours);
    contours->setColorIndex(3);
    contours->setLineweight(25);
    const ObjectId contourLayer = addRecord(*db, db->layerTableId(), std::move(contours));
    auto boundary = named<LayerTableRecord>("Boundary");
    boundary->setColorIndex(1);
    boundary->setLinetypeId(dashes);
    boundary->setIsLocked(true);
    const ObjectId boundaryLayer = addRecord(*db, db->layerTableId(), std::move(boundary));
    auto hidden = named<LayerTableRecord>("Hidden");
    hidden->setIsOff(true);
    hidden->setIsFrozen(true);
    addRecord(*db, db->layerTableId(), std::move(hidden));
    auto song = named<TextStyleTableRecord>("\xE5\xAE\x8B\xE4\xBD\x93"); // 宋体
    song->setFileName("simsun.ttc");
    song->setXScale(0.8);
    song->setObliquingAngle(0.25);
    const ObjectId songStyle = addRecord(*db, db->textStyleTableId(), std::move(song));
    addRecord(*db, db->regAppTableId(), named<RegAppTableRecord>("ORVEX"));
    auto ucs = named<UcsTableRecord>("SITE");
    ucs->setOrigin({kSurveyX, kSurveyY, 0});
    ucs->setXAxis({0.6, 0.8, 0});
    ucs->setYAxis({-0.8, 0.6, 0});
    addRecord(*db, db->ucsTableId(), std::move(ucs));
    auto view = named<ViewTableRecord>("OVERVIEW");
    ViewSettings settings;
    settings.centre = {kSurveyX, kSurveyY};
    settings.height = 250;
    settings.width = 400;
    settings.twist = 0.1;
    view->setSettings(settings);
    addRecord(*db, db->viewTableId(), std::move(view));

    auto line = std::make_unique<Line>(Point3d(kSurveyX, kSurveyY, 12.5), Point3d(kSurveyX + 100.25, kSurveyY - 3, 0));
    line->setColorIndex(5);
    line->setLinetype(dashes);
    line->setLinetypeScale(2.5);
    line->setLineweight(35);
    append(*db, std::move(line), boundaryLayer);
    auto trueColor = std::make_unique<Circle>(Point3d(kSurveyX, kSurveyY, 0), Vector3d::zAxis(), 12.75);
    trueColor->setColor(Color::fromRgb(200, 100, 50));
    append(*db, std::move(trueColor));
    append(*db, std::make_unique<Arc>(Point3d(1, 2, 0), Vector3d::zAxis(), 10, 0.5, 2.25));
    auto hiddenArc = std::make_unique<Arc>(Point3d(1, 2, 3), Vector3d(0, 0.6, 0.8), 4, 0.1, 4.0);
    hiddenArc->setVisibility(false);
    append(*db, std::move(hiddenArc));
    append(*db, std::make_unique<Ellipse>(Point3d(kSurveyX, kSurveyY, 0), Vector3d::zAxis(), Vector3d(30, 40, 0), 0.4,
                                          0.5, 5.0));
    append(*db, std::make_unique<PointEntity>(Point3d(kSurveyX + 0.1, kSurveyY + 0.2, 101.325)));
    append(*db, std::make_unique<Ray>(Point3d(1, 1, 0), Vector3d(1, 1, 0)));
    append(*db, std::make_unique<Xline>(Point3d(kSurveyX, kSurveyY, 0), Vector3d(0, 1, 0)));

    auto contour = std::make_unique<LightweightPolyline>();
    contour->addVertexAt(0, {kSurveyX, kSurveyY}, 0.414213562373095);
    contour->addVertexAt(1, {kSurveyX + 10, kSurveyY}, 0.0, 0.5, 0.25);
    contour->addVertexAt(2, {kSurveyX + 10, kSurveyY + 10}, -1.0);
    contour->setClosed(true);
    contour->setElevation(105.5);
    append(*db, std::move(contour), contourLayer);
    auto wide = std::make_unique<LightweightPolyline>();
    wide->addVertexAt(0, {0, 0});
    wide->addVertexAt(1, {5, 0});
    wide->setConstantWidth(0.75);
    append(*db, std::move(wide));

    auto old = std::make_unique<Polyline2d>();
    old->setElevation(98.25);
    old->setDefaultWidths(0.5, 0.5);
    for (const auto& [x, y, bulge] : {std::tuple{0.0, 0.0, 0.5}, {10.0, 0.0, 0.0}, {10.0, 5.0, -0.25}}) {
        auto vertex =
            std::make_unique<Vertex2d>(Point2d(kSurveyX + x, kSurveyY + y), bulge, 0.5, x == 10.0 ? 1.0 : 0.5);
        ObjectId ignored;
        old->appendVertex(vertex, ignored);
    }
    old->setClosed(true);
    append(*db, std::move(old), contourLayer);
    auto space = std::make_unique<Polyline3d>();
    for (const Point3d& p : {Point3d(kSurveyX, kSurveyY, 100.5), Point3d(kSurveyX + 1, kSurveyY + 1, 101.25),
                             Point3d(kSurveyX + 2, kSurveyY, 99.75)}) {
        auto vertex = std::make_unique<Vertex3d>(p);
        ObjectId ignored;
        space->appendVertex(vertex, ignored);
    }
    append(*db, std::move(space));

    auto label = std::make_unique<Text>(Point3d(kSurveyX, kSurveyY, 0), "\xE9\xAB\x98\xE7\xA8\x8B 12.5 m", songStyle,
                                        2.5, 0.7853981633974483);
    label->setHorizontalMode(1);
    label->setVerticalMode(2);
    label->setAlignmentPoint({kSurveyX + 1, kSurveyY + 1, 0});
    label->setWidthFactor(0.9);
    append(*db, std::move(label), contourLayer);
    append(*db, std::make_unique<Text>(Point3d(0, 0, 0), "Station A %%c 12"));
    // Long enough to be written in pieces, one of them ending inside a Chinese character if cut by bytes alone.
    auto note = std::make_unique<MText>();
    note->setLocation({kSurveyX, kSurveyY + 20, 0});
    note->setContents("\\A1;{\\fSimSun|b0;" + std::string(233, 'x') + kContours + "}\\P" + std::string(300, 'y') +
                      "\\P" + kContours);
    note->setTextHeight(1.75);
    note->setWidth(40);
    note->setAttachment(5);
    note->setRotation(0.5);
    note->setTextStyle(songStyle);
    append(*db, std::move(note), contourLayer);

    addSpotHeights(*db, contourLayer);

    ObjectPtr<BlockTableRecord> model;
    EXPECT_EQ(db->openObject(model, db->modelSpaceId(), OpenMode::Write), ErrorStatus::eOk);
    model->setOrigin({kSurveyX, kSurveyY, 0});
    model.close();
    EXPECT_EQ(db->setCurrentLayerId(contourLayer), ErrorStatus::eOk);
    return db;
}

} // namespace host::dxf::testing
