#pragma once
// Every tag of a document in file order, by walking its structure (not through the writer), for comparing two
// documents: reals compare as doubles, everything else as text.

#include "host/files/dxf/DxfDocument.h"
#include "host/files/dxf/GroupCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::dxf::testing {

inline void collect(const DxfObject& o, std::vector<Tag>& out)
{
    out.push_back({0, o.line, o.type});
    out.insert(out.end(), o.tags.begin(), o.tags.end());
    for (const DxfObject& member : o.sequence)
        collect(member, out);
}

inline std::vector<Tag> documentTags(const DxfDocument& doc)
{
    std::vector<Tag> out;
    for (const DxfSection& s : doc.sections) {
        out.push_back({2, s.line, s.name});
        for (const HeaderVariable& v : s.variables) {
            if (v.name == "$HANDSEED")
                continue; // the writer keeps it above the handles, so it may grow
            out.push_back({9, v.line, v.name});
            out.insert(out.end(), v.values.begin(), v.values.end());
        }
        for (const DxfTable& t : s.tables) {
            collect(t.head, out);
            for (const DxfObject& e : t.entries)
                collect(e, out);
            collect(t.end, out);
        }
        for (const DxfBlock& b : s.blocks) {
            collect(b.begin, out);
            for (const DxfObject& e : b.entities)
                collect(e, out);
            collect(b.end, out);
        }
        for (const DxfObject& o : s.objects)
            collect(o, out);
        out.insert(out.end(), s.rawTags.begin(), s.rawTags.end());
    }
    return out;
}

// Fails the test at the first tag that differs.
inline void expectSameTags(const DxfDocument& a, const DxfDocument& b)
{
    const std::vector<Tag> x = documentTags(a);
    const std::vector<Tag> y = documentTags(b);
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const bool same =
            x[i].code == y[i].code &&
            (valueType(x[i].code) == ValueType::Real ? x[i].asReal() == y[i].asReal() : x[i].value == y[i].value);
        ASSERT_TRUE(same) << "tag " << i << " (line " << x[i].line << "): " << x[i].code << " '" << x[i].value
                          << "' against " << y[i].code << " '" << y[i].value << "'";
    }
}

} // namespace host::dxf::testing
