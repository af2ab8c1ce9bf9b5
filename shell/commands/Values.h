#pragma once
// The values commands take and give, as typed and as printed: numbers, points ("x,y" or "x,y,z"), texts, entity ids
// (by handle), and lists of them in brackets. Printed values read back as the same values.

#include "shell/commands/Tokens.h"
#include "terrain/core/Arrays.h"
#include "terrain/core/TextList.h"

#include <string>

namespace shell {

// Each throws ArgumentError saying what it expected and what it got.
double parseReal(const Token& token);
int parseInt(const Token& token);
bool parseBool(const Token& token); // 1 or 0, yes or no, true or false
std::string parseText(const Token& token);
terrain::Point3 parsePoint(const Token& token);
terrain::Point2 parsePlanPoint(const Token& token);
// An object's handle (hexadecimal, optionally after '#'), or 0 for the null id; nothing for another word.
bool parseHandle(const Token& token, std::uint64_t& handle);
// A bracketed list, each word by `item`.
template <class Array, class Item>
Array parseList(const Token& token, Item item)
{
    if (token.kind != Token::Kind::List)
        throw ArgumentError("expected a list in brackets like [a b c], got " + written(token));
    Array list;
    for (const Token& word : token.items)
        list.append(item(word));
    return list;
}
terrain::TextList parseTextList(const Token& token);

// Numbers in the shortest text that reads back as the same number.
std::string formatReal(double value);
std::string formatPoint(const terrain::Point3& p);
std::string formatPoint(const terrain::Point2& p);
// A text as a word when it is one, else quoted.
std::string formatText(const std::string& text);
std::string formatTextList(const terrain::TextList& texts);
template <class Array, class Format>
std::string formatList(const Array& list, Format format)
{
    std::string text = "[";
    for (int i = 0; i < list.count(); ++i)
        text += (i == 0 ? "" : " ") + format(list[i]);
    return text + "]";
}

} // namespace shell
