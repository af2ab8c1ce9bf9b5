/*
 * Builds the shell's built-in commands as Command values. The local helper `command` declares each
 * word as a text In parameter and wraps the callback with a word-count check and failure
 * conversion. The lambdas capture the session and its out/err streams by reference, so the
 * returned commands must not outlive the Session. help and zoom each come in two forms that differ
 * only in word count.
 */
#include "shell/ShellCommands.h"

#include "host/application/Application.h"
#include "host/database/UcsTable.h"
#include "shell/DrawingView.h"
#include "shell/Session.h"
#include "shell/commands/Values.h"

namespace shell {
namespace {

// A shell command taking these words (all texts unless parsed by the command itself).
Command command(const std::string& name, std::vector<std::string> words, const std::string& summary,
                std::function<bool(const std::vector<Token>&)> run)
{
    // Every word becomes a "text" In parameter; commands that want numbers or points parse the
    // token themselves.
    Command c;
    c.name = name;
    c.summary = summary;
    for (std::string& w : words)
        c.parameters.push_back({w, "text", Parameter::Role::In});
    const std::size_t count = c.parameters.size();
    // A wrong count throws ArgumentError, e.g. "zoom takes 2 arguments, not 3". A callback
    // returning false becomes CommandFailed after the callback has written its own message. The
    // CallContext is not used.
    c.run = [run, count, name](const std::vector<Token>& typed, CallContext&) {
        if (typed.size() != count)
            throw ArgumentError(name + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") +
                                ", not " + std::to_string(typed.size()));
        if (!run(typed))
            throw CommandFailed();
    };
    return c;
}

std::string statusText(host::ErrorStatus status) { return host::statusName(status); }

} // namespace

// out and err are references to the session's streams, which every lambda below captures.
std::vector<Command> shellCommands(Session& session)
{
    std::ostream& out = session.out();
    std::ostream& err = session.err();
    // An empty `only` lists every command's usage. A name lists just the commands of that name,
    // ignoring case, each with its summary; "help zoom" shows both zoom forms.
    const auto help = [&session, &out](const std::string& only) {
        for (const Command& c : session.interpreter().commands())
            if (only.empty() || host::sameSymbolName(c.name, only))
                out << "  " << c.usage() << (only.empty() ? "" : "\n      " + c.summary) << "\n";
        return true;
    };
    std::vector<Command> commands = {
        command("help", {}, "lists the commands", [help](const std::vector<Token>&) { return help(""); }),
        command("help", {"command"}, "shows a command's arguments",
                [help](const std::vector<Token>& w) { return help(w[0].text); }),
        command("new", {}, "starts a new drawing",
                [&session](const std::vector<Token>&) { return session.newDrawing(); }),
        command("open", {"file"}, "opens a DXF drawing",
                [&session](const std::vector<Token>& w) { return session.open(parseText(w[0])); }),
        command("save", {"file"}, "saves the drawing as DXF",
                [&session](const std::vector<Token>& w) { return session.save(parseText(w[0])); }),
        command(
            "png", {"file"}, "writes a picture of the current view",
            [&session](const std::vector<Token>& w) { return session.picture(parseText(w[0]), PictureFormat::Png); }),
        command(
            "svg", {"file"}, "writes the same picture as vectors",
            [&session](const std::vector<Token>& w) { return session.picture(parseText(w[0]), PictureFormat::Svg); }),
        command("zoom", {"how"}, "E (extents) shows the whole drawing",
                [&err](const std::vector<Token>& w) {
                    const std::string how = parseText(w[0]);
                    // "e", "E", "extents" and "EXTENTS" are accepted in any case. Anything else
                    // throws ArgumentError, whose text also names the two-corner form.
                    if (!host::sameSymbolName(how, "E") && !host::sameSymbolName(how, "EXTENTS"))
                        throw ArgumentError("zoom takes E (extents), or two corners x,y x,y");
                    // Any status other than eOk is reported as an empty drawing and the command
                    // fails.
                    const host::ErrorStatus status = zoomExtents();
                    if (status != host::ErrorStatus::eOk)
                        err << "zoom: the drawing has nothing to show (" << statusText(status) << ")\n";
                    return status == host::ErrorStatus::eOk;
                }),
        command("zoom", {"corner1", "corner2"}, "shows the window between two world corners",
                [&err](const std::vector<Token>& w) {
                    // The typed points are parsed in the shell's terms and converted with
                    // terrain::toHost before the zoom.
                    const host::ErrorStatus status =
                        zoomCorners(terrain::toHost(parsePoint(w[0])), terrain::toHost(parsePoint(w[1])));
                    if (status != host::ErrorStatus::eOk)
                        err << "zoom: " << statusText(status) << "\n";
                    return status == host::ErrorStatus::eOk;
                }),
        command("ucs", {"name"}, "makes a named coordinate system (or world) current",
                [&out, &err](const std::vector<Token>& w) {
                    host::Application& app = host::application();
                    const std::string name = parseText(w[0]);
                    // "world" is checked before the table, so it always selects the world system
                    // even if the drawing has a record of that name.
                    if (host::sameSymbolName(name, "world")) {
                        app.coordinates().setWorldUcs();
                        out << "ucs: world\n";
                        return true;
                    }
                    host::Database& db = app.workingDatabase();
                    host::ObjectPtr<host::UcsTable> table;
                    host::ObjectId id;
                    host::ObjectPtr<host::UcsTableRecord> record;
                    // The three opens stop at the first failure; the table, the name lookup or the
                    // record open failing all print the same "no coordinate system" message.
                    if (db.openObject(table, db.ucsTableId(), host::OpenMode::Read) != host::ErrorStatus::eOk ||
                        table->getAt(name, id) != host::ErrorStatus::eOk ||
                        db.openObject(record, id, host::OpenMode::Read) != host::ErrorStatus::eOk) {
                        err << "ucs: the drawing has no coordinate system " << formatText(name) << "\n";
                        return false;
                    }
                    // The record's origin, axes and id are passed on. The status is printed
                    // whether or not it worked, and only eOk counts as success.
                    const host::ErrorStatus status =
                        app.coordinates().setUcs(record->origin(), record->xAxis(), record->yAxis(), id);
                    // Prints the record's stored name, which may differ in case from what was
                    // typed.
                    out << "ucs: " << record->name() << " " << statusText(status) << "\n";
                    return status == host::ErrorStatus::eOk;
                }),
        command("size", {"width", "height"}, "the drawing window (and picture) size in pixels",
                [&err](const std::vector<Token>& w) {
                    // The host decides whether the size is accepted; any status other than eOk
                    // prints the range message and fails.
                    const host::ErrorStatus status = host::application().setScreenSize(parseInt(w[0]), parseInt(w[1]));
                    if (status != host::ErrorStatus::eOk)
                        err << "size: 1 to 16384 pixels either way\n";
                    return status == host::ErrorStatus::eOk;
                }),
        command("modules", {}, "the modules the host has loaded",
                [&out](const std::vector<Token>&) {
                    // Each loaded name is looked up again for its record, to print path, lock
                    // state and whether it works with several drawings.
                    host::ModuleLoader& loader = host::dynamicLinker();
                    for (const std::string& name : loader.loadedModules()) {
                        const host::ModuleLoader::ModuleRecord* m = loader.find(name);
                        out << "  " << m->name << " " << m->path << (m->unlocked ? " unlocked" : " locked")
                            << (m->severalDrawings ? ", several drawings" : "") << "\n";
                    }
                    return true;
                }),
        command("echo", {"text"}, "prints the text",
                [&out](const std::vector<Token>& w) {
                    out << parseText(w[0]) << "\n";
                    return true;
                }),
        command("regen", {}, "draws the drawing again",
                [&out](const std::vector<Token>&) {
                    // Prints the message and changes nothing.
                    out << "Regenerating model.\n";
                    return true;
                }),
        command("quit", {}, "ends the session",
                [&session](const std::vector<Token>&) {
                    // Only sets the flag. runLines tests it before reading the next line, so lines
                    // that services typed during this pass still run.
                    session.interpreter().requestQuit();
                    return true;
                }),
    };
    return commands;
}

} // namespace shell
