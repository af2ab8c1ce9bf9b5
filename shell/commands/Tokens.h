#pragma once
// The words of a command line: bare words ("12.5", "3,4", "2A"), quoted texts ("a \"b\" c", with \" and \\), and
// bracketed lists of words ("[0,0 10,0 10,10]", not nested). Blanks separate words outside quotes.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// A command line or an argument that cannot be taken: the text says what and where.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Token {
    enum class Kind { Word, Quoted, List };
    Kind kind = Kind::Word;
    std::string text;         // the word, or the quoted text with its escapes resolved; for a list, as written
    std::vector<Token> items; // a list's words
};

// ArgumentError for an unclosed quote or list, a list inside a list, or a ']' without its '['.
std::vector<Token> tokenize(std::string_view line);

// How a token was written, for messages.
std::string written(const Token& token);

} // namespace shell
