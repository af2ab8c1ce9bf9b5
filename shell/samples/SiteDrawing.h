#pragma once
// The sample site: a small earthwork site at survey coordinates, as a surveyor's drawing has it. A boundary with
// arcs, contours of a hill (index contours every 5 m, labelled), a road centre line, spot heights and benchmarks
// as blocks with attributes, a title block, texts in Chinese and Latin. Made the same every time.

#include "host/files/dxf/DxfDocument.h"

#include <string>

namespace shell::samples {

// Where the site lies: its south-west corner on the survey grid.
inline constexpr double kSiteEast = 3500000.0;
inline constexpr double kSiteNorth = 500000.0;

host::dxf::DxfDocument siteDrawing();
// Written beside the target and renamed over it; DxfError when it cannot be written.
void writeSiteDrawing(const std::string& path);

} // namespace shell::samples
