#include "host/files/LinetypeFile.h"

#include "host/text/CodePage.h"
#include "host/text/Numbers.h"
#include "host/text/Utf8.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace host::files {

namespace {

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
        v.remove_suffix(1);
    return v;
}

double number(std::string_view text, int line, const char* what)
{
    double value = 0.0;
    if (!text::parseReal(trimmed(text), value))
        throw LinetypeFileError(line, std::string(what) + " is not a number: '" + std::string(trimmed(text)) + "'");
    return value;
}

// Splits at commas outside double quotes.
std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> out;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ',' && !quoted) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.substr(start));
    return out;
}

// A rotation with its unit: degrees by default or with "d", radians "r", grads "g".
double degrees(std::string_view text, int line)
{
    std::string_view v = trimmed(text);
    double factor = 1.0;
    if (!v.empty()) {
        const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(v.back())));
        if (unit == 'd' || unit == 'r' || unit == 'g') {
            factor = unit == 'r' ? 180.0 / 3.14159265358979323846 : unit == 'g' ? 0.9 : 1.0;
            v.remove_suffix(1);
        }
    }
    return number(v, line, "a rotation") * factor;
}

ComplexElement complexElement(std::string_view inside, int line)
{
    ComplexElement e;
    e.written = std::string(inside);
    const std::vector<std::string_view> parts = fields(inside);
    if (parts.size() < 2)
        throw LinetypeFileError(line,
                                "a complex element needs a text or shape and its style or file: [" + e.written + "]");
    const std::string_view first = trimmed(parts[0]);
    if (first.size() >= 2 && first.front() == '"' && first.back() == '"') {
        e.kind = ComplexElement::Kind::Text;
        e.name = std::string(first.substr(1, first.size() - 2));
    } else if (!first.empty() && first.find('"') == std::string_view::npos) {
        e.kind = ComplexElement::Kind::Shape;
        e.name = std::string(first);
    } else {
        throw LinetypeFileError(line,
                                "a complex element starts with a quoted text or a shape name: [" + e.written + "]");
    }
    e.source = std::string(trimmed(parts[1]));
    if (e.source.empty())
        throw LinetypeFileError(line, "a complex element without its text style or shape file: [" + e.written + "]");
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string_view part = trimmed(parts[i]);
        const std::size_t eq = part.find('=');
        if (eq != 1)
            throw LinetypeFileError(line, "expected S=, R=, A=, U=, X= or Y= in [" + e.written + "], found '" +
                                              std::string(part) + "'");
        const std::string_view value = part.substr(2);
        switch (std::toupper(static_cast<unsigned char>(part[0]))) {
        case 'S':
            e.scale = number(value, line, "a scale");
            break;
        case 'R':
        case 'A':
        case 'U':
            e.rotationMode = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
            e.rotationDegrees = degrees(value, line);
            break;
        case 'X':
            e.offsetX = number(value, line, "an offset");
            break;
        case 'Y':
            e.offsetY = number(value, line, "an offset");
            break;
        default:
            throw LinetypeFileError(line, "unknown transform '" + std::string(part) + "' in [" + e.written + "]");
        }
    }
    return e;
}

// The elements of a pattern after its alignment letter: lengths, each possibly followed by a complex element.
void parsePattern(std::string_view body, int line, LinetypeDefinition& def)
{
    std::size_t pos = 0;
    while (pos <= body.size()) {
        const std::size_t bracket = body.find('[', pos);
        const std::size_t comma = body.find(',', pos);
        if (bracket != std::string_view::npos && (comma == std::string_view::npos || bracket < comma)) {
            if (def.elements.empty() || !trimmed(body.substr(pos, bracket - pos)).empty())
                throw LinetypeFileError(line, "a complex element must follow a length, after a comma");
            const std::size_t close = body.find(']', bracket);
            if (close == std::string_view::npos)
                throw LinetypeFileError(line, "a complex element that never closes (no ])");
            if (def.elements.back().complex)
                throw LinetypeFileError(line, "two complex elements after one length");
            def.elements.back().complex = true;
            def.elements.back().element = complexElement(body.substr(bracket + 1, close - bracket - 1), line);
            const std::size_t next = body.find_first_not_of(" \t", close + 1);
            if (next == std::string_view::npos)
                return;
            if (body[next] != ',')
                throw LinetypeFileError(line, "expected a comma after ]");
            pos = next + 1;
            continue;
        }
        const std::string_view field =
            body.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        LinetypeElement element;
        element.length = number(field, line, "a dash length");
        def.elements.push_back(element);
        if (comma == std::string_view::npos)
            return;
        pos = comma + 1;
    }
}

std::string toUtf8(std::string_view text, const std::string& codePage)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (text::isValidUtf8(text))
        return std::string(text);
    std::string out;
    if (!text::CodePage(codePage).toUtf8(text, out))
        throw LinetypeFileError(0, "the file is neither UTF-8 nor " + codePage);
    return out;
}

} // namespace

double LinetypeDefinition::patternLength() const
{
    double total = 0.0;
    for (const LinetypeElement& e : elements)
        total += std::fabs(e.length);
    return total;
}

std::vector<LinetypeDefinition> parseLinetypes(std::string_view rawText, const std::string& codePage)
{
    const std::string text = toUtf8(rawText, codePage);
    std::vector<LinetypeDefinition> out;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    // The definition waiting for its pattern, and a pattern that goes on in the next line.
    LinetypeDefinition* waiting = nullptr;
    std::string pattern;
    int patternLine = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string_view line = trimmed(raw);
        if (line.empty() || line.substr(0, 2) == ";;")
            continue;
        if (!pattern.empty() || (waiting && line.front() != '*')) {
            if (pattern.empty())
                patternLine = lineNumber;
            pattern += line;
            if (line.back() == ',')
                continue;
            const std::string_view p = pattern;
            if (p.size() < 2 || std::toupper(static_cast<unsigned char>(p[0])) != 'A' || p[1] != ',')
                throw LinetypeFileError(patternLine, "a pattern starts with the alignment \"A,\"");
            waiting->alignment = 'A';
            parsePattern(p.substr(2), patternLine, *waiting);
            waiting = nullptr;
            pattern.clear();
            continue;
        }
        if (line.front() != '*')
            throw LinetypeFileError(lineNumber, "a pattern without its header (*NAME,description)");
        if (waiting)
            throw LinetypeFileError(waiting->line, "linetype " + waiting->name + " has no pattern");
        const std::size_t comma = line.find(',');
        LinetypeDefinition def;
        def.name =
            std::string(trimmed(line.substr(1, comma == std::string_view::npos ? std::string_view::npos : comma - 1)));
        def.description =
            comma == std::string_view::npos ? std::string() : std::string(trimmed(line.substr(comma + 1)));
        def.line = lineNumber;
        if (def.name.empty())
            throw LinetypeFileError(lineNumber, "a header without a linetype name");
        for (const LinetypeDefinition& other : out)
            if (strcasecmp(other.name.c_str(), def.name.c_str()) == 0)
                throw LinetypeFileError(lineNumber, "linetype " + def.name + " is defined twice (first at line " +
                                                        std::to_string(other.line) + ")");
        out.push_back(std::move(def));
        waiting = &out.back();
    }
    if (!pattern.empty())
        throw LinetypeFileError(patternLine, "the pattern goes on past the end of the file");
    if (waiting)
        throw LinetypeFileError(waiting->line, "linetype " + waiting->name + " has no pattern");
    return out;
}

std::vector<LinetypeDefinition> readLinetypeFile(const std::string& path, const std::string& codePage)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw LinetypeFileError(0, "cannot open " + path + ": " + std::strerror(errno));
    std::stringstream s;
    s << in.rdbuf();
    return parseLinetypes(s.str(), codePage);
}

} // namespace host::files
