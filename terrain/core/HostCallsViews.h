#pragma once
// The facade's calls for named coordinate systems and the view: the drawing's UCS table, the current view and
// the drawing window that shows it.

#include "host/application/Viewport.h"
#include "host/core/Status.h"
#include "host/database/ViewTable.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// A named coordinate system as its record holds it (world coordinates).
struct NamedUcs {
    std::string name;
    host::Point3d origin;
    host::Vector3d xAxis{1, 0, 0};
    host::Vector3d yAxis{0, 1, 0};
};

// The records that open, in table order; nothing when the table cannot be opened.
std::optional<std::vector<NamedUcs>> namedUcsRecords(const Drawing& drawing);
// Sets origin and axes of the record of that name, or adds a record when there is none.
host::ErrorStatus putNamedUcs(const Drawing& drawing, const NamedUcs& ucs);
// Erases the record of that name: eKeyNotFound when there is none.
host::ErrorStatus eraseNamedUcs(const Drawing& drawing, const std::string& name);
// The record of the current coordinate system; nothing when the current system has no record (world, unnamed).
std::optional<NamedUcs> currentNamedUcs(const Drawing& drawing);

// Makes the view current in the drawing window (fitted to the window's shape).
host::ErrorStatus makeViewCurrent(const host::ViewSettings& view);
// The drawing window showing the current view: what turns drawing points into window pixels.
host::Viewport drawingWindow();

} // namespace terrain::detail
