#pragma once
// Linetype definition files (.lin): ";;" comments, a header "*NAME,description", then its pattern
// "A,dash,gap,dot,..." (positive a dash, negative a gap, 0 a dot; a line ending in a comma goes on in the next).
// A complex element ["TEXT",STYLE,S=..,R=..,X=..,Y=..] or [SHAPE,FILE.shx,...] follows a length and is kept
// with its parts. Texts come out in UTF-8: files that are not UTF-8 are read in the code page given.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::files {

class LinetypeFileError : public std::runtime_error {
public:
    LinetypeFileError(int line, const std::string& what)
        : std::runtime_error(line ? "line " + std::to_string(line) + ": " + what : what), line_(line)
    {}
    int line() const { return line_; }

private:
    int line_;
};

// A text or shape drawn along the line, as written between the brackets.
struct ComplexElement {
    enum class Kind { Text, Shape };
    Kind kind = Kind::Text;
    std::string name;    // the text (without quotes) or the shape's name
    std::string source;  // the text style, or the shape file
    std::string written; // everything between the brackets, as in the file
    double scale = 1.0;
    double rotationDegrees = 0.0;
    // How the rotation counts: relative to the line (R), absolute (A) or kept upright (U).
    char rotationMode = 'R';
    double offsetX = 0.0;
    double offsetY = 0.0;
};

struct LinetypeElement {
    double length = 0.0; // > 0 dash, < 0 gap, 0 dot
    bool complex = false;
    ComplexElement element; // when complex: drawn at the end of this element's length
};

struct LinetypeDefinition {
    std::string name;
    std::string description;
    char alignment = 'A';
    std::vector<LinetypeElement> elements;
    int line = 0; // of the header

    // The length of one repetition of the pattern.
    double patternLength() const;
};

std::vector<LinetypeDefinition> parseLinetypes(std::string_view text, const std::string& codePage = "CP936");
// LinetypeFileError (line 0) when the file cannot be read.
std::vector<LinetypeDefinition> readLinetypeFile(const std::string& path, const std::string& codePage = "CP936");

} // namespace host::files
