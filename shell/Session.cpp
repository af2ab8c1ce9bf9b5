/*
 * Runs one session of the shell from start to end. The constructor hooks the shell into the host
 * application: main window, progress display, screen size, drag observer and an optional registry.
 * It then adds the shell, service and tool commands to the interpreter, and the destructor undoes
 * those hooks. run() loads the module, opens or starts the drawing, and picks a line source: a
 * script, the terminal editor or piped standard input. It drives that source through runLines,
 * then saves the drawing and writes the pictures. attachInput rebuilds the echo and terminal input
 * after each drawing change; lines_ is set only inside runLines.
 */
#include "shell/Session.h"

#include "host/application/Application.h"
#include "host/application/registry/FileRegistryStore.h"
#include "host/database/SymbolTable.h"
#include "shell/DrawingFiles.h"
#include "shell/DrawingView.h"
#include "shell/ShellCommands.h"
#include "shell/commands/ModuleBinding.h"
#include "shell/commands/ServiceTable.h"
#include "shell/commands/ToolCommands.h"
#include "shell/terminal/EditorLines.h"
#include "shell/terminal/TerminalInput.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace shell {
namespace {

// Appended after any prompt text the echo still holds, so a command's own question is shown before
// "Command: ".
constexpr const char* kCommandPrompt = "Command: ";
// Commands that may run while another asks: they only read the drawing (the pictures show a drag under way).
constexpr const char* kTransparentCommands[] = {"png", "svg"};

// The editor's history path inside the default registry folder; when that folder is empty the
// result is empty too, rather than a bare "/history".
std::string historyFile()
{
    const std::string folder = host::registry::defaultRegistryFolder();
    return folder.empty() ? std::string() : folder + "/history";
}

} // namespace

// rendererStyle_ is declared before interpreter_, so the style is built before the interpreter
// takes a reference to it. The progress line is told whether stderr is a terminal.
Session::Session(const ShellOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), rendererStyle_(out), interpreter_(out, err, rendererStyle_),
      progress_(stderr, isatty(STDERR_FILENO) != 0)
{
    host::Application& app = host::application();
    app.openMainWindow();
    app.progressMeter().setDisplay(&progress_);
    app.setScreenSize(options.width, options.height);
    app.dragObservers().add(dragPreview_);
    // Without --registry the host keeps the registry it already has.
    if (!options.registryFolder.empty())
        app.setRegistry(std::make_unique<host::registry::FileRegistryStore>(options.registryFolder));
    // Shell commands come first, then services, then tools; help lists them in this order.
    for (Command& c : shellCommands(*this))
        interpreter_.add(std::move(c));
    for (Command& c : serviceCommands())
        interpreter_.add(std::move(c));
    for (Command& c : toolCommands())
        interpreter_.add(std::move(c));
}

// The host's input source is cleared first because it points at input_, which dies with the
// Session. The drag observer is removed for the same reason with dragPreview_.
Session::~Session()
{
    host::Application& app = host::application();
    app.input().setSource(nullptr);
    app.dragObservers().remove(dragPreview_);
    app.progressMeter().setDisplay(nullptr);
    app.closeMainWindow();
}

void Session::attachInput()
{
    host::Application& app = host::application();
    // The echo is rebuilt on every call. Before runLines, lines_ is null, so open/new in run()
    // build only the echo; runLines calls again once lines_ is set and the TerminalInput is made.
    echo_ = std::make_unique<CommandLineEcho>(app.commandLine(), out_);
    if (lines_ == nullptr)
        return;
    // The prompt callback drains the echo's pending prompt, so a command's question reaches the
    // terminal. Lines typed while a command asks go to runTransparent.
    CommandLineEcho* echo = echo_.get();
    input_ = std::make_unique<TerminalInput>(
        *lines_, [echo] { return echo->takePrompt(); }, [this](const std::string& line) { runTransparent(line); });
    app.input().setSource(input_.get());
}

bool Session::loadModule()
{
    host::ModuleLoader& loader = host::dynamicLinker();
    const std::string path = moduleFile();
    const host::ErrorStatus status = loader.load(path);
    // A module that is already loaded counts as loaded, so calling this twice does not fail.
    if (status != host::ErrorStatus::eOk && status != host::ErrorStatus::eModuleAlreadyLoaded) {
        err_ << "error: the terrain module did not load: " << host::statusName(status) << " " << loader.lastError()
             << "\n";
        return false;
    }
    const host::ModuleLoader::ModuleRecord* module = loader.find(path);
    out_ << "Loaded " << module->name << (module->unlocked ? ", unlocked" : ", locked")
         << (module->severalDrawings ? ", works with several drawings" : "") << "\n";
    return true;
}

bool Session::newDrawing()
{
    host::application().newDrawing();
    attachInput();
    out_ << "New drawing.\n";
    return true;
}

bool Session::open(const std::string& path)
{
    std::string message;
    const bool opened = openDrawing(path, message);
    (opened ? out_ : err_) << message << "\n";
    if (opened) {
        attachInput();
        // After a successful open the view is zoomed to the drawing's extents; its status is not
        // checked here.
        zoomExtents();
    }
    return opened;
}

bool Session::save(const std::string& path)
{
    std::string message;
    const bool saved = saveDrawing(path, message);
    (saved ? out_ : err_) << message << "\n";
    return saved;
}

bool Session::picture(const std::string& path, PictureFormat format)
{
    PictureRenderer::Summary summary;
    std::string error;
    // The progress meter and the drag preview are handed in, so a picture taken during a drag
    // includes the preview.
    if (!writePicture(path, format, summary, error, &host::application().progressMeter(), &dragPreview_)) {
        err_ << "error: " << error << "\n";
        return false;
    }
    out_ << "Wrote " << path << ": " << summary.drawn << " entities drawn";
    // One clause per skipped kind, e.g. drawn 12 and skipped {X: 2} print "Wrote a.png: 12
    // entities drawn, 2 X not drawn".
    for (const auto& [kind, count] : summary.skipped)
        out_ << ", " << count << " " << kind << " not drawn";
    out_ << "\n";
    // A problem is only a warning: the picture was written and true is still returned.
    if (!summary.problem.empty())
        err_ << "warning: " << summary.problem << "\n";
    return true;
}

void Session::runTransparent(const std::string& line)
{
    // Only the first word is compared, ignoring case, so "PNG out.png" runs and "save x" is
    // refused; the whole line goes to the interpreter.
    std::istringstream words(line);
    std::string name;
    words >> name;
    for (const char* allowed : kTransparentCommands)
        if (host::sameSymbolName(name, allowed)) {
            if (!interpreter_.run(line) && lines_ != nullptr)
                err_ << "  at " << lines_->where() << "\n";
            return;
        }
    err_ << "error: '" << name << " cannot run while a command asks; only 'png and 'svg can\n";
}

bool Session::runLines(LineSource& lines)
{
    // Set only for the loop, so attachInput builds the terminal input and runTransparent can say
    // where a failed line came from.
    lines_ = &lines;
    attachInput();
    bool ok = true;
    std::string line;
    while (!interpreter_.quitRequested()) {
        // Flushed before reading so what the command line echoed appears before the next prompt.
        echo_->flush();
        const std::string pending = echo_->takePrompt();
        if (!lines.readLine(pending + kCommandPrompt, line))
            break;
        // A failed line does not stop the loop; it is reported with its position and makes the
        // result false.
        const bool ran = interpreter_.run(line);
        if (!ran)
            err_ << "  at " << lines.where() << "\n";
        ok = ran && ok;
        // Lines that services typed at the main window run right after each line, before the next
        // one is read; the call comes first so it runs even when ok is already false.
        ok = interpreter_.runTypedLines() && ok;
        echo_->flush();
    }
    echo_->flush();
    lines_ = nullptr;
    // The terminal input refers to the line source, which the caller destroys after this returns,
    // so the host's source is cleared.
    host::application().input().setSource(nullptr);
    return ok;
}

// Exit 2 when the module does not load, 1 when the drawing cannot be opened or the script read.
// Otherwise it is 0 only if every line and every file worked.
int Session::run()
{
    if (!loadModule())
        return 2;
    bool ok = true;
    if (!options_.drawing.empty()) {
        if (!open(options_.drawing))
            return 1;
    } else {
        newDrawing();
    }
    if (!options_.script.empty()) {
        std::ifstream script(options_.script);
        if (!script) {
            err_ << "error: cannot read the script " << options_.script << "\n";
            return 1;
        }
        StreamLines lines(script, options_.script, &out_);
        ok = runLines(lines);
    } else if (isatty(STDIN_FILENO) != 0) {
        // Used only when standard input is a terminal; the editor is given the command names and
        // the history path.
        EditorLines lines(interpreter_.names(), historyFile());
        ok = runLines(lines);
    } else {
        StreamLines lines(std::cin, "standard input", &out_);
        ok = runLines(lines);
    }
    // Save, PNG and SVG are each tried even after an earlier failure; the call sits before "&& ok"
    // so it always runs.
    if (!options_.save.empty())
        ok = save(options_.save) && ok;
    if (!options_.png.empty())
        ok = picture(options_.png, PictureFormat::Png) && ok;
    if (!options_.svg.empty())
        ok = picture(options_.svg, PictureFormat::Svg) && ok;
    return ok ? 0 : 1;
}

} // namespace shell
