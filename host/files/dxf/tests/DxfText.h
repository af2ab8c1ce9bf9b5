#pragma once
// DXF text for the tests, made from (group code, value) pairs.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace host::dxf::testing {

using Pairs = std::vector<std::pair<int, std::string>>;

inline std::string dxfText(const Pairs& pairs, const char* lineEnd = "\n")
{
    std::string out;
    for (const auto& [code, value] : pairs)
        out += std::to_string(code) + lineEnd + value + lineEnd;
    return out;
}

inline Pairs operator+(Pairs a, const Pairs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A header naming the version and code page.
inline Pairs header(const std::string& version, const std::string& codePage = "ANSI_1252")
{
    return {{0, "SECTION"},      {2, "HEADER"}, {9, "$ACADVER"}, {1, version},
            {9, "$DWGCODEPAGE"}, {3, codePage}, {0, "ENDSEC"}};
}

// An ENTITIES section holding the given tags, and the end of the file.
inline Pairs entities(const Pairs& body)
{
    return Pairs{{0, "SECTION"}, {2, "ENTITIES"}} + body + Pairs{{0, "ENDSEC"}, {0, "EOF"}};
}

// A small drawing with one of each part a codec meets.
inline Pairs sampleDrawing()
{
    return Pairs{{999, "made by a test \xB2\xE2\xCA\xD4"}} + header("AC1015", "ANSI_936") +
           Pairs{{0, "SECTION"},
                 {2, "CLASSES"},
                 {0, "CLASS"},
                 {1, "ACDBPLACEHOLDER"},
                 {2, "AcDbPlaceHolder"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "TABLES"},
                 {0, "TABLE"},
                 {2, "LAYER"},
                 {5, "2"},
                 {330, "0"},
                 {100, "AcDbSymbolTable"},
                 {70, "1"},
                 {0, "LAYER"},
                 {5, "10"},
                 {330, "2"},
                 {100, "AcDbSymbolTableRecord"},
                 {100, "AcDbLayerTableRecord"},
                 {2, "0"},
                 {70, "0"},
                 {62, "7"},
                 {6, "Continuous"},
                 {0, "ENDTAB"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "BLOCKS"},
                 {0, "BLOCK"},
                 {5, "20"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbBlockBegin"},
                 {2, "P"},
                 {70, "2"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {0, "ATTDEF"},
                 {5, "21"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbText"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {40, "1"},
                 {1, ""},
                 {100, "AcDbAttributeDefinition"},
                 {3, "?"},
                 {2, "ELEV"},
                 {70, "0"},
                 {0, "ENDBLK"},
                 {5, "22"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbBlockEnd"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "ENTITIES"},
                 {0, "LINE"},
                 {5, "30"},
                 {102, "{ACAD_REACTORS"},
                 {330, "40"},
                 {102, "}"},
                 {102, "{ACAD_XDICTIONARY"},
                 {360, "41"},
                 {102, "}"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "\xB5\xC8\xB8\xDF\xCF\xDF"}, // 等高线 in GBK
                 {100, "AcDbLine"},
                 {10, "3500000.125"},
                 {20, "500000.5"},
                 {30, "0"},
                 {11, "1"},
                 {21, "2"},
                 {31, "0"},
                 {1001, "ORVEX"},
                 {1000, "A"},
                 {1040, "2.5"},
                 {1001, "OTHER"},
                 {1070, "3"},
                 {0, "POLYLINE"},
                 {5, "31"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDb2dPolyline"},
                 {66, "1"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {0, "VERTEX"},
                 {5, "32"},
                 {330, "31"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbVertex"},
                 {100, "AcDb2dVertex"},
                 {10, "1"},
                 {20, "1"},
                 {30, "0"},
                 {0, "VERTEX"},
                 {5, "33"},
                 {330, "31"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbVertex"},
                 {100, "AcDb2dVertex"},
                 {10, "2"},
                 {20, "1"},
                 {30, "0"},
                 {0, "SEQEND"},
                 {5, "34"},
                 {330, "31"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {0, "INSERT"},
                 {5, "35"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbBlockReference"},
                 {66, "1"},
                 {2, "P"},
                 {10, "5"},
                 {20, "5"},
                 {30, "0"},
                 {0, "ATTRIB"},
                 {5, "36"},
                 {330, "35"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbText"},
                 {10, "5"},
                 {20, "5"},
                 {30, "0"},
                 {40, "1"},
                 {1, "12.5"},
                 {100, "AcDbAttribute"},
                 {2, "ELEV"},
                 {70, "0"},
                 {0, "SEQEND"},
                 {5, "37"},
                 {330, "35"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {0, "CIRCLE"},
                 {5, "38"},
                 {330, "1F"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbCircle"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {40, "1"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "OBJECTS"},
                 {0, "DICTIONARY"},
                 {5, "C"},
                 {330, "0"},
                 {100, "AcDbDictionary"},
                 {281, "1"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "THUMBNAILIMAGE"},
                 {90, "3"},
                 {310, "010203"},
                 {0, "ENDSEC"},
                 {0, "SECTION"},
                 {2, "ACDSDATA"},
                 {70, "2"},
                 {0, "ACDSSCHEMA"},
                 {90, "0"},
                 {0, "ENDSEC"},
                 {0, "EOF"}};
}

} // namespace host::dxf::testing
