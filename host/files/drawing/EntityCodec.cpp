/*
 * Holds one codec table, built on first use from each family's add function, and looks codecs up
 * by DXF type for reading and by the entity's dynamic class for writing. Codecs without a read
 * function are found only by class, and for a repeated key emplace keeps the codec added first.
 */
#include "host/files/drawing/EntityCodec.h"

#include <unordered_map>

namespace host::dxf {

namespace {

struct CodecTable {
    std::vector<EntityCodec> codecs;
    std::unordered_map<std::string_view, const EntityCodec*> byType;
    std::unordered_map<std::type_index, const EntityCodec*> byClass;

    CodecTable()
    {
        addLinearCodecs(codecs);
        addCircularCodecs(codecs);
        addPolylineCodecs(codecs);
        addTextCodecs(codecs);
        addBlockCodecs(codecs);
        addHatchCodecs(codecs);
        addRegionCodecs(codecs);
        // The maps point into `codecs`, which is not grown after this loop, so the pointers stay
        // valid for the table's lifetime.
        for (const EntityCodec& c : codecs) {
            if (c.read)
                byType.emplace(c.dxfType, &c);
            byClass.emplace(c.hostType, &c);
        }
    }
};

const CodecTable& table()
{
    static const CodecTable codecs;
    return codecs;
}

} // namespace

const EntityCodec* codecOfType(std::string_view dxfType)
{
    const auto found = table().byType.find(dxfType);
    return found == table().byType.end() ? nullptr : found->second;
}

const EntityCodec* codecOf(const Entity& entity)
{
    const auto found = table().byClass.find(typeid(entity));
    return found == table().byClass.end() ? nullptr : found->second;
}

} // namespace host::dxf
