/*
 * Turns typed lines into host input events. next returns queued cursor moves first; otherwise it
 * reads a line under the current prompt. Unless a text is asked, an apostrophe line goes to the
 * transparent callback and a "~" line becomes queued moves, and either way next reads again. Every
 * other line goes through eventOf, which tries the forms the request allows and otherwise falls
 * back to a keyword.
 */
#include "shell/terminal/TerminalInput.h"

#include "host/application/Application.h"
#include "host/application/Picking.h"
#include "host/text/Numbers.h"

#include <charconv>
#include <sstream>

namespace shell {
namespace {

// n ends as the index of the last field read, so only n 1 or 2 (two or three numbers) passes: "1"
// breaks at n 0, and "1,2,3,4" runs out at n 3. z stays 0 when omitted. With no comma left, npos -
// start is huge and substr takes the rest.
bool parsePoint(const std::string& text, host::Point3d& point)
{
    double c[3] = {0, 0, 0};
    std::size_t start = 0;
    int n = 0;
    for (; n < 3; ++n) {
        const std::size_t comma = text.find(',', start);
        if (!host::text::parseReal(text.substr(start, comma - start), c[n]))
            return false;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (n < 1 || n > 2)
        return false;
    point = {c[0], c[1], c[2]};
    return true;
}

// The entity drawn nearest a point given in user coordinates, within the pick box.
host::ObjectId entityAt(const host::Point3d& user)
{
    host::Application& app = host::application();
    host::VariableValue box;
    app.variables().get("PICKBOX", box);
    const host::Viewport window = app.viewport();
    // The user point is carried to world and then to pixels because the entity search works in
    // pixels of the current viewport.
    const host::Point3d world = app.coordinates().toWorld(user, host::CoordSpace::User);
    return host::entityAtPixel(app.workingDatabase(), window, window.toPixels(world), box.shortValue);
}

// Only "#" followed by hexadecimal digits passes, so "#zz" or a bare "#" is left to become a
// keyword in eventOf.
bool entityByHandle(const std::string& text, host::ObjectId& id)
{
    if (text.size() < 2 || text[0] != '#')
        return false;
    std::uint64_t handle = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), handle, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    id = host::application().workingDatabase().idOfHandle(handle);
    return true;
}

} // namespace

TerminalInput::TerminalInput(LineSource& lines, std::function<std::string()> prompt,
                             std::function<void(const std::string&)> transparent)
    : lines_(lines), prompt_(std::move(prompt)), transparent_(std::move(transparent))
{}

std::optional<std::deque<host::InputEvent>> TerminalInput::cursorMoves(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    // A lone "~" or any word that is not a point makes the whole line an ordinary answer.
    if (first == std::string::npos || line[first] != kCursorMark)
        return std::nullopt;
    std::deque<host::InputEvent> moves;
    std::istringstream words(line.substr(first + 1));
    for (std::string word; words >> word;) {
        host::Point3d point;
        if (!parsePoint(word, point))
            return std::nullopt;
        moves.push_back(host::InputEvent::cursorAt(point));
    }
    if (moves.empty())
        return std::nullopt;
    return moves;
}

host::InputEvent TerminalInput::eventOf(const std::string& line, host::InputRequest request)
{
    using host::InputEvent;
    using host::InputRequest;
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string word =
        first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \t") + 1 - first);
    if (word == kCancelWord)
        return InputEvent::cancel();
    // For a text, the untrimmed line is the answer, so "1,2" or "'svg b.svg" is taken as typed;
    // only a blank line means Enter.
    if (request == InputRequest::Text)
        return word.empty() ? InputEvent::enter() : InputEvent::typedText(line);
    if (word.empty())
        return InputEvent::enter();
    host::Point3d point;
    double distance = 0.0;
    switch (request) {
    case InputRequest::Point:
        if (parsePoint(word, point))
            return InputEvent::pointAt(point);
        break;
    // A number is tried first, so "2.5" is a distance and "3,4" falls through to a point.
    case InputRequest::Distance:
        if (host::text::parseReal(word, distance))
            return InputEvent::distance(distance);
        if (parsePoint(word, point))
            return InputEvent::pointAt(point);
        break;
    case InputRequest::Pick:
    // A point picks whatever is drawn there; "5,5" in an empty drawing is still a Pick event.
    case InputRequest::Select: {
        host::ObjectId id;
        if (parsePoint(word, point))
            return InputEvent::pick(entityAt(point), point);
        if (entityByHandle(word, id))
            return InputEvent::pick(id, point);
        break;
    }
    default:
        break;
    }
    return InputEvent::keyword(word);
}

bool TerminalInput::next(host::InputEvent& event)
{
    // Loops because transparent and cursor lines answer nothing, so another line must follow.
    for (;;) {
        if (!pending_.empty()) {
            event = pending_.front();
            pending_.pop_front();
            return true;
        }
        std::string line;
        if (!lines_.readLine(prompt_ ? prompt_() : std::string(), line))
            return false;
        const host::InputRequest request = host::application().input().request();
        const std::size_t first = line.find_first_not_of(" \t");
        // Both marks are honoured only when the question is not a text, so a typed text may begin
        // with an apostrophe or "~".
        if (request != host::InputRequest::Text && transparent_ && first != std::string::npos &&
            line[first] == kTransparentMark) {
            transparent_(line.substr(first + 1));
            continue;
        }
        if (request != host::InputRequest::Text) {
            if (std::optional<std::deque<host::InputEvent>> moves = cursorMoves(line)) {
                pending_ = std::move(*moves);
                continue;
            }
        }
        event = eventOf(line, request);
        return true;
    }
}

} // namespace shell
