#pragma once
// What reading a drawing decided or left out, for the user: each kind of note once, with the line where it first
// happened and how often it happened.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::dxf {

class ReadNotes {
public:
    void add(std::uint32_t line, const std::string& what);
    // "line 120: ...", with "(3 times)" when it happened more than once.
    std::vector<std::string> texts() const;

private:
    struct Note {
        std::uint32_t line;
        std::string what;
        std::size_t count;
    };
    std::vector<Note> notes_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace host::dxf
