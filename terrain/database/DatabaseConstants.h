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

} // namespace terrain
