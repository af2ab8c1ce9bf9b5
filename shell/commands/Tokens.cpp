/*
 * Splits a command line into tokens using one cursor, at_, which words() and quoted() both
 * advance. words() skips blanks and takes bare words, quoted texts and bracketed lists. On '[' it
 * calls itself with inList set, so the inner call consumes the closing ']' and the outer call
 * resumes after it. tokenize() starts at the top level, where the end of the line ends the result
 * and a stray ']' is an error.
 */
#include "shell/commands/Tokens.h"

namespace shell {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view line) : line_(line) {}

    std::vector<Token> words(bool inList)
    {
        std::vector<Token> tokens;
        for (;;) {
            while (at_ < line_.size() && isBlank(line_[at_]))
                ++at_;
            // Reaching the end of the line finishes the top level, but inside a list it means the
            // ']' never came.
            if (at_ == line_.size()) {
                if (inList)
                    throw ArgumentError("a list '[' is not closed with ']'");
                return tokens;
            }
            const char c = line_[at_];
            if (c == ']') {
                if (!inList)
                    throw ArgumentError("a ']' at column " + std::to_string(at_ + 1) + " closes no list");
                ++at_;
                return tokens;
            }
            if (c == '[') {
                if (inList)
                    throw ArgumentError("lists do not nest (column " + std::to_string(at_ + 1) + ")");
                // start is the index just after '['. After the inner call, at_ is past ']', so at_
                // - 1 - start is the length between the brackets: for "[1 2]" at column 1, start =
                // 1, at_ = 5, and text = "1 2".
                const std::size_t start = ++at_;
                Token list;
                list.kind = Token::Kind::List;
                list.items = words(true);
                list.text = std::string(line_.substr(start, at_ - 1 - start));
                tokens.push_back(std::move(list));
            } else if (c == '"') {
                tokens.push_back(quoted());
            } else {
                Token word;
                // A bare word stops at a blank, a bracket or a quote, so a"b" gives the word a and
                // the quoted text b. It always takes at least one character, because those cases
                // were handled above.
                while (at_ < line_.size() && !isBlank(line_[at_]) && line_[at_] != '[' && line_[at_] != ']' &&
                       line_[at_] != '"')
                    word.text += line_[at_++];
                tokens.push_back(std::move(word));
            }
        }
    }

private:
    Token quoted()
    {
        const std::size_t start = at_++;
        Token token;
        token.kind = Token::Kind::Quoted;
        while (at_ < line_.size() && line_[at_] != '"') {
            if (line_[at_] == '\\' && at_ + 1 < line_.size() && (line_[at_ + 1] == '"' || line_[at_ + 1] == '\\'))
                ++at_;
            token.text += line_[at_++];
        }
        if (at_ == line_.size())
            throw ArgumentError("the text starting at column " + std::to_string(start + 1) + " has no closing '\"'");
        ++at_;
        return token;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<Token> tokenize(std::string_view line) { return Tokenizer(line).words(false); }

std::string written(const Token& token)
{
    switch (token.kind) {
    case Token::Kind::Quoted:
        return "\"" + token.text + "\"";
    case Token::Kind::List:
        return "[" + token.text + "]";
    case Token::Kind::Word:
        break;
    }
    return token.text;
}

} // namespace shell
