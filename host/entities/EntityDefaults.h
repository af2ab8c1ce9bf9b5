#pragma once
// The entity defaults and measures that are ours to choose, each with its reason.

namespace host {

inline constexpr short kColorByBlock = 0;
inline constexpr short kColorByLayer = 256;
inline constexpr int kLineweightByLayer = -1;
inline constexpr int kLineweightByBlock = -2;
inline constexpr int kLineweightDefault = -3;

// Relative difference of axis lengths (and cosine between axes) below which a transform is uniform.
inline constexpr double kUniformScaleTolerance = 1e-9;

// The text height a new text gets, the common default of drawing hosts.
inline constexpr double kDefaultTextHeight = 2.5;
// Texts are measured with the host's fonts; only when the font files are missing do they fall back to cells:
// Advance of one narrow (Latin) character, in text heights: a typical proportional font's average.
inline constexpr double kNarrowGlyphAdvance = 0.6;
// Advance of one wide (CJK) character, in text heights: wide glyphs are square.
inline constexpr double kWideGlyphAdvance = 1.0;
// Depth of the descenders below the baseline, in text heights: about a third in CAD's stroke fonts.
inline constexpr double kCellDescent = 1.0 / 3.0;

// Multi-line text: the distance from one baseline to the next, in text heights, at line spacing factor 1
// (CAD's single spacing: the text height and two thirds of it between lines).
inline constexpr double kMTextLineSpacing = 5.0 / 3.0;
// The line spacing factors multi-line text accepts, CAD's range.
inline constexpr double kMinLineSpacingFactor = 0.25;
inline constexpr double kMaxLineSpacingFactor = 4.0;

} // namespace host
