// Regions. A drawing file holds a region as a body of the solid modeller (ACIS data), which the host cannot
// write; rather than a region without its body, which other programs drop, each loop of the region is saved as a
// closed lightweight polyline with the region's properties (the first with its handle and extended data), so that
// the boundary survives. Regions in files the host reads are kept whole, body and all, and written back as they were.
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Region.h"
#include "host/files/drawing/EntityCodec.h"

namespace host::dxf {

namespace {

std::unique_ptr<Entity> loopPolyline(const exact::Loop& loop, const Region& region)
{
    auto polyline = std::make_unique<LightweightPolyline>();
    polyline->setPropertiesFrom(region);
    polyline->setNormal(region.normal());
    polyline->setElevation(region.elevation());
    for (const exact::LoopVertex& v : loop.vertices)
        polyline->addVertexAt(polyline->numVerts(), {v.x, v.y}, v.bulge);
    polyline->setClosed(true);
    return polyline;
}

std::vector<std::unique_ptr<Entity>> regionLoops(const Entity& entity)
{
    const auto& region = static_cast<const Region&>(entity);
    std::vector<std::unique_ptr<Entity>> out;
    for (const exact::Face& face : region.shape().faces) {
        out.push_back(loopPolyline(face.outer, region));
        for (const exact::Loop& hole : face.holes)
            out.push_back(loopPolyline(hole, region));
    }
    return out;
}

// Only a null region, which bounds nothing, is written as itself: the entity without a body.
void writeNullRegion(const Entity&, ObjectBuilder&, WriteContext&) {}

} // namespace

void addRegionCodecs(std::vector<EntityCodec>& table)
{
    table.push_back({"REGION", typeid(Region), nullptr, writeNullRegion, nullptr, nullptr, regionLoops});
}

} // namespace host::dxf
