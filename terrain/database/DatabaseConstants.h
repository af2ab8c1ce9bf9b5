#pragma once
// Texts and defaults of the drawing-database utilities that are ours to choose, each with its reason.

namespace terrain {

// layerNameOf answers this before it finds the layer: the layer every drawing has.
inline constexpr const char* kDefaultLayerName = "0";
// New lines take their layer's linetype, as the module's new polylines do.
inline constexpr const char* kDefaultLinetypeName = "ByLayer";
// linetypeAvailable looks in the module's general linetype file first, then in its survey linetypes; both ship in
// the module's support folder, which the product's profile puts on the host's search path.
inline constexpr const char* kFirstLinetypeFile = "orvex.lin";
inline constexpr const char* kSecondLinetypeFile = "orvex-survey.lin";
// isText also takes the arc-aligned text of the host's express tools, which carries a text but is neither kind.
inline constexpr const char* kFurtherTextTypeName = "ARCALIGNEDTEXT";
// The host type names of the hatch and region kinds, tested by name until the host has their classes.
inline constexpr const char* kHatchTypeName = "HATCH";
inline constexpr const char* kRegionTypeName = "REGION";

// blockNames leaves out the layouts, whose upper-cased names hold these; blockNamesOther leaves out, in lower-cased
// names, the blocks the host makes itself ("*" names: layouts, unnamed blocks) and those of attached drawings ("|").
inline constexpr const char* kBlockNamesMarker1 = "*MODEL_SPACE";
inline constexpr const char* kBlockNamesMarker2 = "*PAPER_SPACE";
inline constexpr const char* kOtherBlockNamesMarker1 = "*";
inline constexpr const char* kOtherBlockNamesMarker2 = "|";

// blinkEntities shows the entities highlighted and plain for this long each, until this long has passed: a few
// blinks, enough to find them on a crowded drawing without holding the user up.
inline constexpr int kBlinkPhaseMilliseconds = 100;
inline constexpr int kBlinkTotalMilliseconds = 999;
// The host's command-echo variable, silenced while the module runs a command; its draw-order command and options.
inline constexpr const char* kCommandEchoVariable = "CMDECHO";
inline constexpr const char* kDrawOrderCommand = "_DRAWORDER";
inline constexpr const char* kFrontOption = "_Front";
inline constexpr const char* kBackOption = "_Back";
// The host's draw-order control variable; its low seven bits all set keep and show draw order everywhere.
inline constexpr const char* kDrawOrderVariable = "DRAWORDERCTL";
inline constexpr int kDrawOrderAllBits = 127;

} // namespace terrain
