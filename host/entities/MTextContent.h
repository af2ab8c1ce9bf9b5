#pragma once
// The contents of multi-line text as CAD stores them: paragraphs separated by "\P", formatting codes ("\H2.5;",
// "\fArial|b0;", "{...}", "\L", stacked fractions "\S1^2;") and escapes ("\\", "\{", "\}", "\~"). The host draws
// the characters in the entity's own style and height; the formatting codes are read past, not applied.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The paragraphs of the contents, without formatting codes; a code that is not known is kept as written.
// Texts that are not UTF-8 (GBK drawings) come out as UTF-8.
std::vector<std::string> mtextParagraphs(std::string_view contents);

// A paragraph broken into lines whose advance (given by `advanceOf`) fits `width`: after blanks, and before or
// after a CJK character (those scripts need no blank to break). A piece wider than the width has a line of its
// own; blanks at the end of a line are dropped. A width that is not positive leaves the paragraph one line.
std::vector<std::string> breakLines(const std::string& paragraph, double width,
                                    const std::function<double(std::string_view)>& advanceOf);

} // namespace host
