#include "host/files/LinetypeFile.h"

#include "host/files/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace host::files {
namespace {

TEST(LinetypeFileTest, ReadsSimpleAndComplexDefinitions)
{
    const std::string text =
        ";; Linetypes of the site drawings\r\n"
        "*DASHED,Dashed __ __ __\r\n"
        "A,.5,-.25\r\n"
        "\r\n"
        "*DASHDOT,Dash dot __ . __ .\n"
        "A,.5,-.25,0,-.25\n"
        "*GAS_LINE,Gas line ----GAS----\n"
        "A,.5,-.2,[\"GAS\",STANDARD,S=.1,R=0.0,X=-0.1,Y=-.05],-.25\n"
        "*FENCE,Fence ---o---\n"
        "A,.25,-.1,[CIRC1,ltypeshp.shx,x=-.1,s=.1,u=1.5708r],\n"
        "  -.1,1\n"
        "*\xE8\xBE\xB9\xE7\x95\x8C,\xE7\xAB\x99\xE7\x95\x8C \"A,B\"\n" // 边界 (UTF-8), quotes and a comma in the description
        "A,1,-0.5\n";
    const std::vector<LinetypeDefinition> defs = parseLinetypes(text);
    ASSERT_EQ(defs.size(), 5u);

    EXPECT_EQ(defs[0].name, "DASHED");
    EXPECT_EQ(defs[0].description, "Dashed __ __ __");
    EXPECT_EQ(defs[0].line, 2);
    ASSERT_EQ(defs[0].elements.size(), 2u);
    EXPECT_EQ(defs[0].elements[1].length, -0.25);
    EXPECT_DOUBLE_EQ(defs[0].patternLength(), 0.75);
    EXPECT_EQ(defs[1].elements[2].length, 0.0) << "a dot";

    const LinetypeElement& gas = defs[2].elements[1];
    ASSERT_TRUE(gas.complex);
    EXPECT_EQ(gas.length, -0.2);
    EXPECT_EQ(gas.element.kind, ComplexElement::Kind::Text);
    EXPECT_EQ(gas.element.name, "GAS");
    EXPECT_EQ(gas.element.source, "STANDARD");
    EXPECT_EQ(gas.element.scale, 0.1);
    EXPECT_EQ(gas.element.offsetX, -0.1);
    EXPECT_EQ(gas.element.offsetY, -0.05);
    EXPECT_EQ(gas.element.written, "\"GAS\",STANDARD,S=.1,R=0.0,X=-0.1,Y=-.05");
    EXPECT_EQ(defs[2].elements.size(), 3u);

    const LinetypeDefinition& fence = defs[3];
    ASSERT_EQ(fence.elements.size(), 4u) << "the pattern goes on in the next line";
    EXPECT_EQ(fence.elements[1].element.kind, ComplexElement::Kind::Shape);
    EXPECT_EQ(fence.elements[1].element.source, "ltypeshp.shx");
    EXPECT_EQ(fence.elements[1].element.rotationMode, 'U');
    EXPECT_NEAR(fence.elements[1].element.rotationDegrees, 90.0, 1e-3);
    EXPECT_EQ(fence.elements[3].length, 1.0);

    EXPECT_EQ(defs[4].name, "\xE8\xBE\xB9\xE7\x95\x8C");
    EXPECT_EQ(defs[4].description, "\xE7\xAB\x99\xE7\x95\x8C \"A,B\"");
}

TEST(LinetypeFileTest, GbkFilesComeOutInUtf8)
{
    const std::vector<LinetypeDefinition> defs = parseLinetypes("*\xB1\xDF\xBD\xE7,\xD5\xBE\xBD\xE7\nA,1,-1\n");
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].name, "\xE8\xBE\xB9\xE7\x95\x8C"); // 边界
    EXPECT_EQ(defs[0].description, "\xE7\xAB\x99\xE7\x95\x8C");
}

TEST(LinetypeFileTest, BadDefinitionsGiveTheirLine)
{
    const testing::ErrorCase cases[] = {
        {"pattern without header", ";; x\nA,1,-1\n", 2, "without its header"},
        {"header without pattern", "*A,a\n*B,b\nA,1\n", 1, "A has no pattern"},
        {"last header without pattern", "*A,a\nA,1\n*B,b\n", 3, "B has no pattern"},
        {"no alignment", "*A,a\n1,-1\n", 2, "alignment"},
        {"not a number", "*A,a\nA,1,-x\n", 2, "dash length is not a number"},
        {"empty pattern", "*A,a\nA,\n", 2, "goes on past the end"},
        {"empty element", "*A,a\nA,1,,-1\n", 2, "not a number"},
        {"unclosed bracket", "*A,a\nA,1,[\"T\",STANDARD,S=1\n", 2, "never closes"},
        {"bracket first", "*A,a\nA,[\"T\",STANDARD],1\n", 2, "must follow a length"},
        {"bracket without style", "*A,a\nA,1,[\"T\"],-1\n", 2, "style or file"},
        {"unknown transform", "*A,a\nA,1,[\"T\",STANDARD,Q=1],-1\n", 2, "unknown transform"},
        {"transform without value", "*A,a\nA,1,[\"T\",STANDARD,scale],-1\n", 2, "expected S="},
        {"bad scale", "*A,a\nA,1,[\"T\",STANDARD,S=big],-1\n", 2, "a scale is not a number"},
        {"header without name", "*,x\nA,1\n", 1, "without a linetype name"},
        {"defined twice", "*A,a\nA,1\n*a,b\nA,2\n", 3, "defined twice"},
        {"neither UTF-8 nor GBK", "*A,\xFF\xFF\nA,1\n", 0, "neither UTF-8 nor CP936"},
    };
    for (const testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::expectErrorAt<LinetypeFileError>([&] { parseLinetypes(c.text); }, c.line, c.message);
    }
}

TEST(LinetypeFileTest, ReadsFromAFile)
{
    const testing::TempFolder folder;
    const std::string path = folder.file("site.lin");
    {
        std::ofstream out(path, std::ios::binary);
        out << "*HIDDEN,Hidden\nA,.25,-.125\n";
    }
    const std::vector<LinetypeDefinition> defs = readLinetypeFile(path);
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].name, "HIDDEN");
    std::remove(path.c_str());
    EXPECT_THROW(readLinetypeFile(path), LinetypeFileError);
}

} // namespace
} // namespace host::files
