/*
 * Reads typed lines through the readline interface of libedit, with history and completion of the
 * first word. The constructor keeps a sorted, de-duplicated copy of the command names in a static
 * vector and points the global completion hook at it. complete and nextMatch read that vector
 * through completionNames. The destructor saves the history and clears both hooks, so only one
 * editor can be live at a time.
 */
#include "shell/terminal/EditorLines.h"

#include <editline/readline.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

// The readline interface keeps its completion hooks in globals; there is one editor at a time.
std::vector<std::string>* completionNames = nullptr;
// Matches found on a generator's first call, handed out one per later call.
std::vector<std::string> pendingMatches;

// History kept between sessions, at most this many lines.
constexpr int kHistoryLines = 1000;

bool startsWithIgnoringCase(const std::string& name, const std::string& begun)
{
    return name.size() >= begun.size() && std::equal(begun.begin(), begun.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Generator for rl_completion_matches: state 0 begins a new word, and each call returns one
// strdup'ed match from the front until nullptr ends the list.
char* nextMatch(const char* text, int state)
{
    if (state == 0)
        pendingMatches = EditorLines::completions(*completionNames, text);
    if (pendingMatches.empty())
        return nullptr;
    char* match = strdup(pendingMatches.front().c_str());
    pendingMatches.erase(pendingMatches.begin());
    return match;
}

char** complete(const char* text, int start, int)
{
    // The first word is a command; after it, file names (open, save, png, svg) are what is typed most.
    if (start == 0 && completionNames != nullptr) {
        // A nonzero value stops readline falling back to file name completion on the command word.
        rl_attempted_completion_over = 1;
        return rl_completion_matches(text, nextMatch);
    }
    // Past the first word, nullptr leaves readline's default file name completion in place.
    return nullptr;
}

} // namespace

EditorLines::EditorLines(std::vector<std::string> commandNames, std::string historyFile)
    : historyFile_(std::move(historyFile))
{
    // Static so completionNames stays valid after the constructor returns; a later editor replaces
    // its contents.
    static std::vector<std::string> names;
    names = std::move(commandNames);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    completionNames = &names;
    rl_readline_name = const_cast<char*>("orvex-cad");
    rl_attempted_completion_function = complete;
    using_history();
    stifle_history(kHistoryLines);
    if (!historyFile_.empty())
        read_history(historyFile_.c_str());
}

EditorLines::~EditorLines()
{
    if (!historyFile_.empty())
        write_history(historyFile_.c_str());
    completionNames = nullptr;
    rl_attempted_completion_function = nullptr;
}

bool EditorLines::readLine(const std::string& prompt, std::string& line)
{
    char* typed = readline(prompt.c_str());
    if (typed == nullptr)
        return false;
    line = typed;
    std::free(typed);
    ++number_;
    // Blank lines still count in number_ but are kept out of the history.
    if (line.find_first_not_of(" \t") != std::string::npos)
        add_history(line.c_str());
    return true;
}

std::vector<std::string> EditorLines::completions(const std::vector<std::string>& names, const std::string& begun)
{
    std::vector<std::string> found;
    for (const std::string& name : names)
        if (startsWithIgnoringCase(name, begun))
            found.push_back(name);
    return found;
}

} // namespace shell
