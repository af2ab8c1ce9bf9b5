/*
 * Collects notes keyed by their full text. The first add of a text records its line; later adds
 * only raise its count. texts renders them in first-seen order.
 */
#include "host/files/drawing/ReadNotes.h"

namespace host::dxf {

void ReadNotes::add(std::uint32_t line, const std::string& what)
{
    const auto [at, added] = index_.emplace(what, notes_.size());
    if (added)
        notes_.push_back({line, what, 1});
    else
        ++notes_[at->second].count;
}

std::vector<std::string> ReadNotes::texts() const
{
    std::vector<std::string> out;
    out.reserve(notes_.size());
    for (const Note& n : notes_) {
        // A line of 0 drops the prefix.
        std::string text = n.line ? "line " + std::to_string(n.line) + ": " + n.what : n.what;
        if (n.count > 1)
            text += " (" + std::to_string(n.count) + " times)";
        out.push_back(std::move(text));
    }
    return out;
}

} // namespace host::dxf
