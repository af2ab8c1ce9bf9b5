/*
 * Builds the codec list once, on first use, with the symbol codecs before the view codecs. Looks a
 * codec up by table name with a linear scan, giving null when none matches.
 */
#include "host/files/drawing/TableCodec.h"

namespace host::dxf {

const std::vector<TableCodec>& tableCodecs()
{
    static const std::vector<TableCodec> codecs = [] {
        std::vector<TableCodec> all;
        addSymbolCodecs(all);
        addViewCodecs(all);
        return all;
    }();
    return codecs;
}

const TableCodec* tableCodec(std::string_view table)
{
    for (const TableCodec& codec : tableCodecs())
        if (codec.table == table)
            return &codec;
    return nullptr;
}

void readFlags(FieldReader& fields, std::int64_t hostFlags)
{
    fields.integer(70, 0);
    fields.keepExactInteger(70, hostFlags);
}

} // namespace host::dxf
