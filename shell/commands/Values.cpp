/*
 * Converts tokens to command values and values back to text. Every parser rejects bad input
 * through expected(), which throws ArgumentError naming what was wanted and, via written(), what
 * was typed. word() limits numbers, points and plan points to bare words. The format functions
 * produce forms that tokenize() and these parsers accept again: shortest numbers, comma-joined
 * points, and texts quoted only when needed.
 */
#include "shell/commands/Values.h"

#include "host/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace shell {
namespace {

// Marked noreturn so that callers such as parseBool may end on it without a return value.
[[noreturn]] void expected(const char* what, const Token& token)
{
    throw ArgumentError(std::string("expected ") + what + ", got " + written(token));
}

// Rejects quoted and list tokens, so "12" in quotes is not a number.
const Token& word(const Token& token, const char* what)
{
    if (token.kind != Token::Kind::Word)
        expected(what, token);
    return token;
}

// There is always at least one part, and empty parts are kept: "1,,2" gives "1", "" and "2", and
// "" gives a single empty part, left for the number parser to refuse.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text)
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

} // namespace

double parseReal(const Token& token)
{
    double value = 0.0;
    if (!host::text::parseReal(word(token, "a number").text, value))
        expected("a number", token);
    return value;
}

int parseInt(const Token& token)
{
    const std::string& text = word(token, "a whole number").text;
    long long value = 0;
    // from_chars does not accept a leading '+', so it is skipped, but only when something follows
    // it: "+12" reads 12, while a lone "+" reaches from_chars as is and fails.
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The value is parsed as long long and then range-checked, so "3000000000" fails the int
    // check. Text beyond long long fails in from_chars. Trailing characters, as in "12a", fail the
    // end check.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        expected("a whole number within the int range", token);
    return static_cast<int>(value);
}

bool parseBool(const Token& token)
{
    const std::string& text = word(token, "1 or 0").text;
    // The spellings must match exactly, so "Yes" and "TRUE" are refused.
    for (const char* yes : {"1", "yes", "true", "on"})
        if (text == yes)
            return true;
    for (const char* no : {"0", "no", "false", "off"})
        if (text == no)
            return false;
    expected("1 or 0 (yes or no)", token);
}

std::string parseText(const Token& token)
{
    // Both bare words and quoted texts are texts; only a list is refused.
    if (token.kind == Token::Kind::List)
        expected("a text", token);
    return token.text;
}

terrain::Point3 parsePoint(const Token& token)
{
    const std::vector<std::string> parts = split(word(token, "a point x,y[,z]").text, ',');
    // A missing z stays 0, so "3,4" reads as (3, 4, 0).
    double c[3] = {0, 0, 0};
    if (parts.size() < 2 || parts.size() > 3)
        expected("a point x,y[,z]", token);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!host::text::parseReal(parts[i], c[i]))
            expected("a point x,y[,z] of numbers", token);
    return {c[0], c[1], c[2]};
}

terrain::Point2 parsePlanPoint(const Token& token)
{
    const std::vector<std::string> parts = split(word(token, "a plan point x,y").text, ',');
    double c[2] = {0, 0};
    if (parts.size() != 2 || !host::text::parseReal(parts[0], c[0]) || !host::text::parseReal(parts[1], c[1]))
        expected("a plan point x,y", token);
    return {c[0], c[1]};
}

bool parseHandle(const Token& token, std::uint64_t& handle)
{
    if (token.kind != Token::Kind::Word)
        return false;
    std::string_view text = token.text;
    if (!text.empty() && text[0] == '#')
        text.remove_prefix(1);
    // At most 16 hexadecimal digits fit in 64 bits. Base-16 from_chars takes no "0x" prefix, so
    // "0x1A" stops at 'x' and fails the end check, while "#1A" reads 26.
    if (text.empty() || text.size() > 16)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), handle, 16);
    return error == std::errc() && end == text.data() + text.size();
}

terrain::TextList parseTextList(const Token& token)
{
    if (token.kind != Token::Kind::List)
        expected("a list of texts like [a \"b c\"]", token);
    terrain::TextList texts;
    // Each item goes through parseText, so items may be bare or quoted. A list inside cannot occur
    // because the tokenizer refuses nested lists.
    for (const Token& item : token.items)
        texts.add(parseText(item));
    return texts;
}

std::string formatReal(double value)
{
    // Plain digits where people read them so (survey coordinates, small fractions), exponents beyond.
    const double size = std::fabs(value);
    // Values from 1e-5 up to 1e16 in size, and zero, use fixed notation; others use to_chars'
    // shortest general form. Both forms without a precision give the shortest digits that read
    // back exactly, and 400 bytes holds any result in the fixed range. A failure prints "?".
    const bool plain = value == 0.0 || (size >= 1e-5 && size < 1e16);
    char buffer[400];
    const auto [end, error] = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "?";
}

std::string formatPoint(const terrain::Point3& p)
{
    return formatReal(p.x) + "," + formatReal(p.y) + "," + formatReal(p.z);
}

std::string formatPoint(const terrain::Point2& p) { return formatReal(p.x) + "," + formatReal(p.y); }

std::string formatText(const std::string& text)
{
    const bool plain = !text.empty() && text.find_first_of(" \t\r\n\"[]\\") == std::string::npos;
    if (plain)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string formatTextList(const terrain::TextList& texts)
{
    std::string text = "[";
    for (int i = 0; i < texts.count(); ++i)
        text += (i == 0 ? "" : " ") + formatText(texts.at(i));
    return text + "]";
}

} // namespace shell
