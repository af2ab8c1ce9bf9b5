#include "shell/Interpreter.h"

#include "host/application/Application.h"
#include "host/database/SymbolTable.h"

namespace shell {

Interpreter::Interpreter(std::ostream& out, std::ostream& err, terrain::RendererStyle& rendererStyle)
    : out_(out), err_(err), context_(out, rendererStyle)
{}

void Interpreter::add(Command command) { commands_.push_back(std::move(command)); }

std::vector<std::string> Interpreter::names() const
{
    std::vector<std::string> names;
    for (const Command& command : commands_)
        names.push_back(command.name);
    return names;
}

std::vector<const Command*> Interpreter::find(const std::string& name) const
{
    std::vector<const Command*> found;
    for (const Command& command : commands_)
        if (host::sameSymbolName(command.name, name))
            found.push_back(&command);
    return found;
}

bool Interpreter::run(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#' || line[first] == ';')
        return true;
    std::vector<Token> words;
    try {
        words = tokenize(line);
    } catch (const ArgumentError& e) {
        err_ << "error: " << e.what() << "\n";
        return false;
    }
    if (words.front().kind != Token::Kind::Word) {
        err_ << "error: a command name comes first, not " << written(words.front()) << "\n";
        return false;
    }
    const std::string name = words.front().text;
    words.erase(words.begin());
    const std::vector<const Command*> candidates = find(name);
    if (candidates.empty()) {
        err_ << "error: unknown command " << name << " (help lists them)\n";
        return false;
    }
    const Command* chosen = candidates.front();
    for (const Command* c : candidates)
        if (c->typedCount() == words.size())
            chosen = c;
    try {
        chosen->run(words, context_);
    } catch (const ArgumentError& e) {
        err_ << "error: " << e.what() << "\n  usage: " << chosen->usage() << "\n";
        return false;
    } catch (const CommandFailed&) {
        return false;
    } catch (const std::exception& e) {
        err_ << "error: " << chosen->name << " failed: " << e.what() << "\n";
        return false;
    }
    return true;
}

bool Interpreter::runTypedLines()
{
    host::MainWindow* window = host::application().mainWindow();
    bool ok = true;
    int count = 0;
    for (std::string line; window != nullptr && window->takeTypedLine(line);) {
        if (++count > kMaxTypedLines) {
            err_ << "error: more than " << kMaxTypedLines
                 << " lines were typed at the command line; the rest is dropped\n";
            window->clear();
            return false;
        }
        out_ << "Command: " << line << "\n";
        ok = run(line) && ok;
    }
    return ok;
}

} // namespace shell
