/*
 * Parses and prints plan segments written as one slash-separated word. The word is split at every
 * "/", the first part names the form and the rest go through the shared point and real parsers.
 * Any error from those is rethrown with the whole word appended. formatPlanSegment writes the same
 * forms back in plan, so its output parses again.
 */
#include "shell/commands/SegmentValues.h"

#include "shell/commands/Values.h"

#include <vector>

namespace shell {
namespace {

constexpr const char* kSegmentForms = "a segment line/x,y/x,y or arc/cx,cy/radius/start/end/ccw|cw";

std::vector<Token> parts(const std::string& text)
{
    // Starts with one empty word, so "" gives one empty part and "line//1,2" an empty middle part;
    // words[0] therefore always exists.
    std::vector<Token> words(1);
    for (char c : text)
        if (c == '/')
            words.emplace_back();
        else
            words.back().text += c;
    return words;
}

[[noreturn]] void notASegment(const Token& token)
{
    throw ArgumentError(std::string("expected ") + kSegmentForms + ", got " + written(token));
}

} // namespace

bool isNothing(const Token& token) { return token.kind == Token::Kind::Word && token.text == kNothing; }

terrain::PlanSegment parsePlanSegment(const Token& token)
{
    if (token.kind != Token::Kind::Word)
        notASegment(token);
    const std::vector<Token> words = parts(token.text);
    terrain::PlanSegment segment;
    try {
        if (words[0].text == "line" && words.size() == 3) {
            segment.start = parsePoint(words[1]);
            segment.end = parsePoint(words[2]);
            // Plan segments lie at z 0 whatever z the points were typed with.
            segment.start.z = segment.end.z = 0.0;
            return segment;
        }
        if (words[0].text == "arc" && words.size() == 6 && (words[5].text == "ccw" || words[5].text == "cw")) {
            segment.isArc = true;
            segment.centre = parsePoint(words[1]);
            segment.centre.z = 0.0;
            segment.radius = parseReal(words[2]);
            segment.startAngle = parseReal(words[3]);
            segment.endAngle = parseReal(words[4]);
            segment.clockwise = words[5].text == "cw";
            // Written as a negated test so that NaN, which fails every comparison, is rejected as
            // well.
            if (!(segment.radius > 0.0))
                throw ArgumentError("an arc's radius must be positive");
            return segment;
        }
    } catch (const ArgumentError& e) {
        throw ArgumentError(std::string(e.what()) + " in " + written(token));
    }
    notASegment(token);
}

std::string formatPlanSegment(const terrain::PlanSegment& s)
{
    const auto plan = [](const terrain::Point3& p) { return formatPoint(terrain::Point2(p.x, p.y)); };
    if (!s.isArc)
        return "line/" + plan(s.start) + "/" + plan(s.end);
    return "arc/" + plan(s.centre) + "/" + formatReal(s.radius) + "/" + formatReal(s.startAngle) + "/" +
           formatReal(s.endAngle) + "/" + (s.clockwise ? "cw" : "ccw");
}

} // namespace shell
