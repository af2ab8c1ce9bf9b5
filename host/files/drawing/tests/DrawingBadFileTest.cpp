// Bad drawings: a value a codec cannot take gives its error with the line, and no database comes of it; damaged
// copies of a good drawing read or fail so, never worse.
#include "SampleDrawing.h"

#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/tests/DxfText.h"
#include "host/files/tests/FileTestSupport.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

using namespace testing;

// One entity of the ENTITIES section (its 0 group is at line 5).
std::string drawingWith(const Pairs& entity) { return dxfText(entities(entity)); }

Pairs line(const std::string& x, const std::string& y = "2")
{
    return {{0, "LINE"}, {5, "A0"}, {100, "AcDbEntity"}, {8, "0"},  {100, "AcDbLine"}, {10, x},
            {20, y},     {30, "0"}, {11, "5"},           {21, "6"}, {31, "0"}};
}

TEST(DrawingBadFileTest, ValuesACodecCannotTakeGiveTheirErrorAndLine)
{
    const files::testing::ErrorCase cases[] = {
        {"coordinate that is no number", drawingWith(line("1.5.2")), 16, "1.5.2"},
        {"coordinate that is not finite", drawingWith(line("nan")), 16, "nan"},
        {"coordinate beyond a double", drawingWith(line("1e999")), 16, "1e999"},
        {"coordinate outside the host's working range", drawingWith(line("1e60")), 5, "refuses to append"},
        {"x without its y", drawingWith({{0, "LINE"}, {100, "AcDbLine"}, {10, "1"}, {11, "5"}, {21, "6"}}), 10, "20"},
        {"circle with a negative radius",
         drawingWith({{0, "CIRCLE"}, {100, "AcDbCircle"}, {10, "1"}, {20, "2"}, {40, "-3"}}), 14, "radius"},
        {"zero extrusion direction",
         drawingWith(
             {{0, "CIRCLE"}, {100, "AcDbCircle"}, {10, "1"}, {20, "2"}, {40, "3"}, {210, "0"}, {220, "0"}, {230, "0"}}),
         16, "extrusion"},
        {"vertex count beyond what follows",
         drawingWith({{0, "LWPOLYLINE"}, {100, "AcDbPolyline"}, {90, "4000000000"}, {10, "1"}, {20, "2"}}), 10,
         "4000000000"},
        {"vertex count that is no number",
         drawingWith({{0, "LWPOLYLINE"}, {100, "AcDbPolyline"}, {90, "many"}, {10, "1"}, {20, "2"}}), 10, "many"},
        {"bulge before the first vertex",
         drawingWith({{0, "LWPOLYLINE"}, {100, "AcDbPolyline"}, {42, "0.5"}, {10, "1"}, {20, "2"}}), 10,
         "before the first vertex"},
        {"flags that are no number", drawingWith({{0, "LWPOLYLINE"}, {100, "AcDbPolyline"}, {70, "closed"}}), 10,
         "closed"},
        {"text position outside the host's working range",
         drawingWith({{0, "TEXT"}, {100, "AcDbText"}, {10, "1e60"}, {20, "0"}, {40, "1"}, {1, "A"}}), 10,
         "the position"},
        {"text height that is no number",
         drawingWith({{0, "TEXT"}, {100, "AcDbText"}, {10, "0"}, {20, "0"}, {40, "high"}, {1, "A"}}), 14, "high"},
        {"vertex bulge that is no number",
         drawingWith({{0, "POLYLINE"},
                      {100, "AcDb2dPolyline"},
                      {66, "1"},
                      {0, "VERTEX"},
                      {100, "AcDb2dVertex"},
                      {10, "1"},
                      {20, "2"},
                      {42, "steep"},
                      {0, "SEQEND"}}),
         20, "steep"},
        {"one handle twice",
         drawingWith({{0, "POINT"}, {5, "A0"}, {100, "AcDbPoint"}, {0, "POINT"}, {5, "A0"}, {100, "AcDbPoint"}}), 11,
         "line 5 too"},
    };
    for (const files::testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        files::testing::expectErrorAt<DxfError>([&] { readDrawingText(c.text); }, c.line, c.message);
    }
}

// A line of the sample drawing changed, dropped or doubled at random: the reader either gives a database with
// nothing left open or a DxfError naming a line. Under the sanitizers this shows that no codec steps outside what
// it was given.
TEST(DrawingBadFileTest, DamagedDrawingsReadOrFailCleanly)
{
    int failures = 0;
    int reads = 0;
    files::testing::forEachDamagedCopy(writeDxf(drawingDocument(*sampleDatabase(), {"AC1015", ""})), 11, 400,
                                       {"", "0", "-1", "1e308", "nan", "SEQEND", "VERTEX", "ENDBLK", "1F", "330",
                                        "AcDbEntity", "10", "4000000000", "x", "42", "210"},
                                       [&](const std::string& text) {
                                           try {
                                               const DrawingRead read = readDrawingText(text);
                                               EXPECT_EQ(read.database->openObjectCount(), 0);
                                               ++reads;
                                           } catch (const DxfError& e) {
                                               ++failures;
                                               EXPECT_GT(e.line(), 0u) << e.what();
                                           }
                                       });
    EXPECT_GT(failures, 0);
    EXPECT_GT(reads, 0);
}

} // namespace
} // namespace host::dxf
