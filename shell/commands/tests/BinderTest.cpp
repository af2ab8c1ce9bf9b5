/*
 * Tests the shell's command layer: the tokenizer that splits a typed line into words, quoted texts
 * and bracketed lists; the conversion of those words into each kind of service argument, with its
 * error messages; object ids given by handle, 0, last, $ or a picked point; and the service
 * table's own rows. The Commands fixture starts each test with a new drawing and runs lines much
 * as the interpreter does. It keeps one call context across the lines of a test, so later lines
 * can refer to ids that earlier ones gave, and several cases rely on that order.
 */
#include "shell/commands/Binder.h"

#include "host/entities/Append.h"
#include "host/entities/Line.h"
#include "host/entities/PointEntity.h"
#include "shell/commands/ServiceTable.h"
#include "terrain/core/Numeric.h"

#include <gtest/gtest.h>

#include <sstream>

namespace shell {
namespace {

// A renderer style that is never asked for here.
struct NoStyle : terrain::RendererStyle {
    // Each override ignores its value and load gives 0.
    void setFont(const std::string&) override {}
    void setBigFont(const std::string&) override {}
    void setTextSize(double) override {}
    void setWidthFactor(double) override {}
    void setObliquingAngle(double) override {}
    int load(void*) override { return 0; }
};

// Runs "name words..." against the table's commands of that name, as the interpreter would: the output, or
// "error: " and the message.
class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new drawing for each test, so entities and ids made in one test do not reach the next.
        host::application().newDrawing();
        table = serviceCommands();
    }

    std::string run(const std::string& line)
    {
        std::vector<Token> words = tokenize(line);
        // The first word names the command and the rest are its arguments, so a line must hold at
        // least one word.
        const std::string name = words.front().text;
        words.erase(words.begin());
        const Command* chosen = nullptr;
        // Among rows that share the name, the first is taken unless a later row's typed parameter
        // count equals the number of words, and then the last such row wins. For example, with
        // rows of 1 and 2 typed parameters, "f a b" picks the second and "f a b c" falls back to
        // the first.
        for (const Command& c : table)
            if (c.name == name && (chosen == nullptr || c.typedCount() == words.size()))
                chosen = &c;
        if (chosen == nullptr)
            return "error: no command " + name;
        // The output starts empty for each line, so the return holds only what this command
        // printed.
        out.str("");
        try {
            chosen->run(words, context);
        } catch (const ArgumentError& e) {
            // Argument errors return here and skip the open-object check below.
            return std::string("error: ") + e.what();
        }
        // Every command must leave no database object open, and the failing line is named in the
        // message.
        EXPECT_EQ(host::application().workingDatabase().openObjectCount(), 0) << line;
        return out.str();
    }

    terrain::EntityId add(std::unique_ptr<host::Entity> entity)
    {
        terrain::EntityId id;
        // appendToModelSpace fills id; a failure is reported, but the test goes on with whatever
        // id holds.
        EXPECT_EQ(host::appendToModelSpace(host::application().workingDatabase(), entity, id), host::ErrorStatus::eOk);
        return id;
    }
    // The handle text a user would type to name the entity.
    std::string handle(terrain::EntityId id) { return host::application().workingDatabase().peek(id)->handleText(); }

    std::vector<Command> table;
    std::ostringstream out;
    NoStyle style;
    CallContext context{out, style}; // kept from line to line, as in a session
};

TEST(Tokens, WordsTextsAndLists)
{
    // Each line is paired with the written form of each token it gives. Quoted texts keep their
    // quotes with escapes resolved, a list keeps its inner spacing, brackets end a word even
    // without spaces, and non-ASCII bytes stay unchanged inside words and quotes.
    struct Case {
        const char* line;
        std::vector<std::string> written;
    } cases[] = {
        {"makeText 1,2 hello 2.5", {"makeText", "1,2", "hello", "2.5"}},
        {"  spaced\tout  ", {"spaced", "out"}},
        {"t \"two words\" \"say \\\"hi\\\"\" \"back\\\\slash\" \"\"",
         {"t", "\"two words\"", "\"say \"hi\"\"", "\"back\\slash\"", "\"\""}},
        {"p [0,0 1,1  2,2] []", {"p", "[0,0 1,1  2,2]", "[]"}},
        {"x[1 2]y", {"x", "[1 2]", "y"}},
        {"\xE5\x9C\xB0\xE5\xBD\xA2 \"\xE6\xB5\x8B \xE8\xAF\x95\"",
         {"\xE5\x9C\xB0\xE5\xBD\xA2", "\"\xE6\xB5\x8B \xE8\xAF\x95\""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> written;
        for (const Token& t : tokenize(c.line))
            written.push_back(shell::written(t));
        EXPECT_EQ(written, c.written) << c.line;
    }
    // A list token also carries its elements, here the two points.
    EXPECT_EQ(tokenize("p [0,0 1,1]")[1].items.size(), 2u);
    // Each of these is malformed (an unclosed quote, an unclosed list, a nested list, a stray
    // closing bracket, a quote ending in a backslash), and tokenizing must throw.
    for (const char* bad : {"t \"open", "p [1 2", "p [1 [2]]", "p 1]", "\"\\"})
        EXPECT_THROW(tokenize(bad), ArgumentError) << bad;
}

// Good and bad words for each kind of argument, through real services: a good one runs and prints, a bad one says
// which argument and what was wrong, and runs nothing.
TEST_F(Commands, ArgumentsGoodAndBad)
{
    // Segments are written line/x,y/x,y or arc/x,y/radius/two angles/ccw or cw, and - stands for
    // no value. 0.41421356 is the tangent of a quarter of the quarter-turn sweep, and variable
    // names match in any case.
    struct Case {
        const char* line;
        const char* expected; // a part of the output or of the error
    } cases[] = {
        {"roundTo 2.345 2", "roundTo -> 2.35"},
        {"roundTo +1e2 0", "roundTo -> 100"},
        {"roundTo abc 2", "error: argument 1 (x): expected a number, got abc"},
        {"roundTo 1.5 2.5", "error: argument 2 (decimals): expected a whole number"},
        {"roundTo 1.5 99999999999", "error: argument 2 (decimals): expected a whole number within the int range"},
        {"roundTo nan 1", "error: argument 1 (x): expected a number"},
        {"roundTo 1", "error: roundTo takes 2 arguments, not 1"},
        {"roundTo 1 2 3", "error: roundTo takes 2 arguments, not 3"},
        {"roundTo \"1\" 2", "error: argument 1 (x): expected a number, got \"1\""},
        {"power10 [2] 3", "error: argument 1 (base): expected a number, got [2]"},
        {"isLeftTurn 0,0 1,0 0,1", "isLeftTurn -> 1"},
        {"isLeftTurn 0,0 1,0,0 0,-1", "isLeftTurn -> 0"},
        {"isLeftTurn 0,0 1 0,1", "error: argument 2 (b): expected a point x,y[,z], got 1"},
        {"isLeftTurn 0,0 1,2,3,4 0,1", "error: argument 2 (b): expected a point x,y[,z], got 1,2,3,4"},
        {"isLeftTurn 0,0 1,x 0,1", "error: argument 2 (b): expected a point x,y[,z] of numbers"},
        {"indexOfText b [a b \"c d\"]", "indexOfText -> 1"},
        {"indexOfText b c", "error: argument 2 (texts): expected a list of texts"},
        {"indexOfPoint 1,1 [0,0 1,1,0]", "indexOfPoint -> 1"},
        {"indexOfPoint 1,1 [0,0 oops]", "error: argument 2 (points): expected a point x,y[,z], got oops"},
        {"indexOfMax [3 9 9 1]", "indexOfMax -> 1\n  value = 9"},
        {"indexOfMax []", "indexOfMax -> -1\n  value = 0"},
        {"sortInts [3 1 2] 1", "sortInts -> 2\n  values = [1 2 3]"},
        {"sortInts [3 1 2.5] 1", "error: argument 1 (values): expected a whole number"},
        {"sortDoubles [0.5 -1 2] 0", "values = [2 0.5 -1]"},
        {"setShortVariable OSMODE 12", "setShortVariable -> 1"},
        {"getShortVariable osmode", "getShortVariable -> 1\n  value = 12"},
        {"getTextVariable CLAYER", "value = 0"},
        {"setTextVariable TEXTSTYLE \"two words\"", "setTextVariable -> 1"},
        {"getTextVariable TEXTSTYLE", "value = \"two words\""},
        {"getPlanPointVariable SNAPUNIT", "value = 10,10"},
        {"circumcenter 0,0 2,0 0,2", "circumcenter -> 1,1,0"},
        {"registryFolder x", "error: argument 1 (variant): expected a whole number"},
        {"textWidth \"\"", "textWidth -> 0"},
        {"pointToPixels 0,0", "pointToPixels -> 1\n  column = 800\n  row = 450"},
        {"currentView", "view = centre 0,0 height 100"},
        {"listTextStyleNames", "names = [Standard]"},
        {"curveMidpoint $", "error: argument 1 (curve): no command has given an id in this drawing yet"},
        {"makePolyline [0,0 10,0 10,10] [0 0.5]", "makePolyline -> "},
        {"curveMidpoint 0", "curveMidpoint -> 0"},
        {"curveMidpoint last", "curveMidpoint -> 1\n  point = "},
        {"curveMidpoint $", "curveMidpoint -> 1\n  point = "}, // the polyline makePolyline gave
        {"curveMidpoint FFFFFF", "error: argument 1 (curve): the drawing has no object with handle FFFFFF"},
        {"curveMidpoint nohandle", "error: argument 1 (curve): expected an object: a handle, 0, last, pick or @x,y"},
        {"curveMidpoint @5,0.2", "curveMidpoint -> 1"},
        {"curveMidpoint @50,50", "error: argument 1 (curve): no entity is drawn at 50,50"},
        {"arcBulgeValue 0", "arcBulgeValue -> 0\n  bulge = 0"},
        {"arcBulgeValue last", "error: argument 1 (arc): "},
        {"openEntitiesMeetExtended 0 last", "error: this service needs an entity, not the null id"},
        // Plan segments and optional values, as the offset steps take and give them.
        {"segmentBulge line/0,0/10,0", "segmentBulge -> 0"},
        {"segmentBulge arc/0,0/5/0/1.5707963267948966/ccw", "segmentBulge -> 0.41421356"},
        {"segmentBulge arc/0,0/5/0/1.5707963267948966/cw", "segmentBulge -> -"},
        {"segmentBulge arc/0,0/-5/0/1/ccw", "error: argument 1 (segment): an arc's radius must be positive"},
        {"segmentBulge line/0,0", "error: argument 1 (segment): expected a segment line/x,y/x,y or arc"},
        {"segmentBulge arc/0,0/5/0/1/up", "error: argument 1 (segment): expected a segment"},
        {"segmentBulge line/0,0/x,1", "error: argument 1 (segment): expected a point x,y[,z] of numbers, got x,1 in"},
        {"segmentBulge -", "error: argument 1 (segment): expected a segment"},
        {"offsetSegment 0,0 10,0 0 1 2", "offsetSegment -> line/0,2/10,2"},
        {"offsetSegment 0,0 0,0 0 1 2", "offsetSegment -> -"},
        {"trimSegment line/0,0/10,0 2,0 -", "trimSegment\n  segment = line/2,0/10,0"},
        {"trimSegment line/0,0/10,0 - x", "error: argument 3 (end): expected a point"},
        {"nearestCurve 5,1 [- line/0,0/10,0]", "nearestCurve -> line/0,0/10,0"},
        {"nearestCurve 5,1 []", "nearestCurve -> -"},
        {"nearestCurve 5,1 [line/0,0/10,0 oops]", "error: argument 2 (segments): expected a segment"},
        {"divideAlong [0,0 10,0] [0 0] 2.5", "divideAlong -> 1\n  points = [2.5,0,0 5,0,0 7.5,0,0"},
    };
    // Each case is matched by substring, in order, because later cases rely on earlier ones.
    // getShortVariable reads the 12 just set, and the first curveMidpoint $ fails because no id
    // has been given yet. The later curveMidpoint cases reach the polyline makePolyline made, and
    // arcBulgeValue last fails because last is that polyline.
    for (const Case& c : cases) {
        const std::string output = run(c.line);
        EXPECT_NE(output.find(c.expected), std::string::npos) << c.line << "\n gave: " << output;
    }
}

TEST_F(Commands, IdsByHandleAndWhatServicesGiveBack)
{
    // Two entities are added directly, so their handles are known only at run time and the lines
    // are built from them.
    const terrain::EntityId line = add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(4, 0, 0)));
    const terrain::EntityId point = add(std::make_unique<host::PointEntity>(host::Point3d(9, 9, 0)));
    EXPECT_NE(run("curveEnds " + handle(line)).find("start = 0,0,0\n  end = 4,0,0"), std::string::npos);
    // A leading # is accepted before a handle.
    EXPECT_NE(run("curveEnds #" + handle(line)).find("curveEnds -> 1"), std::string::npos);
    // A point is not a curve: the service answers 0 instead of raising an argument error.
    EXPECT_NE(run("curveEnds " + handle(point)).find("curveEnds -> 0"), std::string::npos);
    // Ids of the wrong kind pass conversion; the message comes from the service failing to open
    // the entity as it needs.
    EXPECT_NE(run("openEntitiesMeetExtended " + handle(point) + " " + handle(line)).find("cannot be opened"),
              std::string::npos);
    const std::string made = run("makeText 1,2 \"A B\" 2.5 0 1 7");
    EXPECT_NE(made.find("makeText -> 1\n  id = "), std::string::npos) << made;
    // The printed id is followed by the entity's type name.
    EXPECT_NE(made.find(" TEXT\n"), std::string::npos) << made;
    // Lists of ids print their handles, so that they read back.
    EXPECT_NE(run("reverseIds [" + handle(line) + " " + handle(point) + "]")
                  .find("[" + handle(point) + " " + handle(line) + "]"),
              std::string::npos);
    // After erasure describe still finds the object by its id and marks it erased; the null id
    // describes as 0.
    host::application().workingDatabase().erase(point);
    EXPECT_EQ(CallContext::describe(point), handle(point) + " erased POINT");
    EXPECT_EQ(CallContext::describe(terrain::EntityId()), "0");
}

TEST(ServiceTable, EveryRowBindsItsServiceAndNamesEachParameter)
{
    // Every row must bind a service, carry a summary, and give each parameter both a name and a
    // type.
    const std::vector<Command> table = serviceCommands();
    ASSERT_FALSE(table.empty());
    for (const Command& c : table) {
        EXPECT_NE(c.service, nullptr) << c.name;
        EXPECT_FALSE(c.summary.empty()) << c.name;
        for (const Parameter& p : c.parameters)
            EXPECT_FALSE(p.name.empty() || p.type.empty()) << c.name;
    }
    // A table row that names too few parameters is a mistake found when the table is made.
    EXPECT_THROW(bind("roundTo", &terrain::roundTo, {"x"}, "short"), std::logic_error);
    // A direction tag on a parameter that the service only reads is rejected, just as a missing
    // name is.
    EXPECT_THROW(bind("roundTo", &terrain::roundTo, {"inout x", "decimals"}, "x is typed in only"), std::logic_error);
}

} // namespace
} // namespace shell
