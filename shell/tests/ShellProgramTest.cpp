// orvex-cad run as a person or a script runs it: scripts of commands, their results and errors, pictures.

#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output; // standard output and error together
};

class ShellProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("orvex-cad-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string file(const std::string& name) const { return (folder / name).string(); }

    // Runs orvex-cad with the arguments (and the registry in the test's folder), the script (when given) written
    // to a file first.
    Outcome run(const std::string& arguments, const std::string& script = "", const std::string& input = "")
    {
        std::string command = std::string(ORVEX_CAD) + " --registry " + file("registry") + " " + arguments;
        if (!script.empty()) {
            std::ofstream(file("script.scr")) << script;
            command += " --script " + file("script.scr");
        }
        std::ofstream(file("input.txt")) << input;
        command += " < " + file("input.txt") + " 2>&1";
        Outcome result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return result;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.output.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    fs::path folder;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A PNG the program wrote, read back.
class Png {
public:
    explicit Png(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    bool paper(int column, int row) const
    {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        return (*reinterpret_cast<const std::uint32_t*>(data + row * stride + column * 4) & 0xFFFFFF) == 0xFFFFFF;
    }

private:
    cairo_surface_t* surface_;
};

// The pixel pointToPixels answered in the output.
std::pair<int, int> answeredPixel(const std::string& output)
{
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("column = (\\d+)\n  row = (\\d+)")))
        return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST_F(ShellProgram, ScriptsRunServicesAndPrintTheirResults)
{
    const Outcome r = run("", "# a comment\n"
                              "makePolyline [0,0 100,0 100,50] [0 0]\n"
                              "curveEnds last\n"
                              "makeText 50,25 \"Cut \xE5\x9C\x9F\xE6\x96\xB9\" 5 0 2 1\n"
                              "textStyleByName HZ\n"
                              "setNamedUcs [Site] [3500000,500000] [30]\n"
                              "listNamedUcs\n"
                              "ucs Site\n"
                              "currentUcsAngle\n"
                              "modules\n");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* expected : {"Loaded libterrain.so, unlocked, works with several drawings",
                                 "curveEnds -> 1\n  start = 0,0,0\n  end = 100,50,0", "makeText -> 1", " TEXT\n",
                                 "textStyleByName -> 1", "names = [Site]", "origins = [3500000,500000,0]",
                                 "currentUcsAngle -> 1\n  angle = 0.523598775598298", "unlocked, several drawings"})
        EXPECT_TRUE(contains(r.output, expected)) << expected << "\n--- output:\n" << r.output;
}

// A line that cannot run says why and where, runs nothing, and the script goes on; the run ends with status 1.
TEST_F(ShellProgram, BadLinesAreReportedAndTheRestRuns)
{
    const Outcome r = run("", "roundTo 1.25\n"
                              "nosuchcommand 1\n"
                              "makeText 1,2 \"unclosed\n"
                              "makeText one,2 x 1 0 1 7\n"
                              "curveEnds FFFFFF\n"
                              "zoom sideways\n"
                              "ucs Nowhere\n"
                              "roundTo 1.25 1\n");
    EXPECT_EQ(r.status, 1);
    for (const char* expected :
         {"roundTo takes 2 arguments, not 1", "script.scr:1", "unknown command nosuchcommand", "script.scr:2",
          "has no closing '\"'", "argument 1 (position): expected a point x,y[,z] of numbers, got one,2",
          "the drawing has no object with handle FFFFFF", "zoom takes E (extents)",
          "the drawing has no coordinate system Nowhere", "script.scr:7", "roundTo -> 1.3"})
        EXPECT_TRUE(contains(r.output, expected)) << expected << "\n--- output:\n" << r.output;
}

// Services type at the command line; the shell runs those lines after the command, in capitals.
TEST_F(ShellProgram, TypedCommandsRunAfterTheService)
{
    const Outcome r = run("", "makePolyline [0,0 10,0] [0]\n"
                              "sendCommandText \"echo typed-by-a-service\"\n"
                              "sendCommandText \"zoom e\"\n"
                              "getPointVariable VIEWCTR\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "Command: ECHO TYPED-BY-A-SERVICE\nTYPED-BY-A-SERVICE")) << r.output;
    EXPECT_TRUE(contains(r.output, "Command: ZOOM E\n")) << r.output;
    EXPECT_TRUE(contains(r.output, "value = 5,0,0")) << r.output;
}

// "pick" asks on the command line; the next line answers it, with a point on the entity wanted.
TEST_F(ShellProgram, PicksAreAnsweredByTheNextLine)
{
    const Outcome r = run("", "makePolyline [0,0 10,0] [0]\n"
                              "makePolyline [0,5 10,5] [0]\n"
                              "curveEnds pick\n"
                              "4,5.1\n"
                              "curveEnds pick\n"
                              "4,40\n");
    EXPECT_TRUE(contains(r.output, "Select object: 4,5.1")) << r.output;
    EXPECT_TRUE(contains(r.output, "start = 0,5,0\n  end = 10,5,0")) << r.output;
    EXPECT_TRUE(contains(r.output, "Nothing selected.")) << r.output;
    EXPECT_TRUE(contains(r.output, "nothing was picked")) << r.output;
    EXPECT_EQ(r.status, 1);
}

// The picture shows the drawing where pointToPixels says: a horizontal line's pixel row, from the program's own
// answer, is ink in the PNG it writes; the SVG is written too.
TEST_F(ShellProgram, PicturesShowWhatPixelsSay)
{
    const Outcome r = run("--size 320x200 --png " + file("p.png") + " --svg " + file("p.svg"),
                          "makePolyline [3500000,500000 3500100,500000] [0]\n"
                          "makeText 3500020,500010 \"Level 12.5\" 4 0 1 5\n"
                          "zoom e\n"
                          "pointToPixels 3500050,500000\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto [column, row] = answeredPixel(r.output);
    ASSERT_GE(column, 0) << r.output;
    const Png png(file("p.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 320);
    EXPECT_EQ(png.height(), 200);
    EXPECT_FALSE(png.paper(column, row) && png.paper(column, row - 1) && png.paper(column, row + 1))
        << column << "," << row;
    EXPECT_TRUE(png.paper(column, row - 8) || png.paper(column, row + 8));
    std::ifstream svg(file("p.svg"));
    std::string head(200, '\0');
    svg.read(head.data(), 200);
    EXPECT_TRUE(contains(head, "<svg")) << head;
}

TEST_F(ShellProgram, FilesAndOptionsThatCannotBeUsed)
{
    const Outcome noScript = run("", "", "");
    EXPECT_EQ(noScript.status, 0) << noScript.output;
    const Outcome missingScript = run("--script " + file("none.scr"));
    EXPECT_EQ(missingScript.status, 1);
    EXPECT_TRUE(contains(missingScript.output, "cannot read the script")) << missingScript.output;
    const Outcome badPicture = run("--png " + file("no/such/folder/p.png"), "roundTo 1 1\n");
    EXPECT_EQ(badPicture.status, 1);
    EXPECT_TRUE(contains(badPicture.output, "no/such/folder/p.png")) << badPicture.output;
    const Outcome badSample = run("--write-sample " + file("no/such/folder/site.dxf"));
    EXPECT_EQ(badSample.status, 1);
    EXPECT_TRUE(contains(badSample.output, "no/such/folder/site.dxf")) << badSample.output;
    EXPECT_FALSE(fs::exists(file("no/such/folder")));
    for (const char* bad : {"--size 0x10", "--size wide", "--png", "--write-sample", "--frobnicate", "a.dxf b.dxf"}) {
        const Outcome r = run(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_TRUE(contains(r.output, "usage: orvex-cad")) << bad << "\n" << r.output;
    }
}

// The sample site drawing opened: its block references are drawn, none is left out; a line of the title block,
// which only the block holds, is ink where pointToPixels says it is.
TEST_F(ShellProgram, TheSampleSiteShowsItsBlockReferences)
{
    ASSERT_EQ(run("--write-sample " + file("site.dxf")).status, 0);
    const Outcome r =
        run("--size 800x450 --png " + file("site.png") + " " + file("site.dxf"), "pointToPixels 3500265,499964\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "entities drawn")) << r.output;
    EXPECT_FALSE(contains(r.output, "not drawn")) << r.output;
    const auto [column, row] = answeredPixel(r.output);
    ASSERT_GE(column, 0) << r.output;
    const Png png(file("site.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_FALSE(png.paper(column, row) && png.paper(column, row - 1) && png.paper(column, row + 1))
        << column << "," << row;
}

// The sample site the README's main job draws: every line runs.
TEST_F(ShellProgram, TheSampleSiteScriptRunsClean)
{
    const Outcome r = run(std::string("--script ") + DRAWN_SITE_SCRIPT + " --png " + file("site.png"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(contains(r.output, "error")) << r.output;
    EXPECT_TRUE(contains(r.output, "Wrote " + file("site.png"))) << r.output;
}

// The module's exported classes through their commands: drags take the points of the lines that follow (a point
// accepts, *cancel* ends the drag and appends nothing), a table is drawn from typed lists.
TEST_F(ShellProgram, TheModulesClassesRunAsCommands)
{
    const Outcome r = run("", "arc3 0,0 10,10\n20,0\n"
                              "arc3 0,0 10,10\n*cancel*\n"
                              "tangent 0 0,0 0\n10,5\n"
                              "table 0,-20 0 [10 20] [5 5] [a b c \"\xE5\x9C\x9F\xE6\x96\xB9\"] T N\n");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::regex accepted("arc3 -> 1\n  id = [0-9A-F]+ ARC\n  bulge = -(1|0\\.99999)");
    EXPECT_TRUE(std::regex_search(r.output, accepted)) << r.output;
    EXPECT_TRUE(contains(r.output, "arc3 -> 0\n")) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex("tangent -> 1\n  id = [0-9A-F]+ LWPOLYLINE\n  bulge = 0\\.")))
        << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex("table -> 1\n  ids = \\[([0-9A-F]+ )+[0-9A-F]+\\]")))
        << r.output;
}

// Commands typed on standard input run as a script does, with the command prompt echoed.
TEST_F(ShellProgram, StandardInputIsAScriptToo)
{
    const Outcome r = run("", "", "roundTo 2.5 0\nquit\nroundTo 9 0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "Command: roundTo 2.5 0\nroundTo -> 3")) << r.output;
    EXPECT_FALSE(contains(r.output, "roundTo -> 9")) << "quit ends the session";
}

} // namespace
