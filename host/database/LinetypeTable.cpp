/*
 * Validates and reads linetype record data: shapes must each name an existing dash, and the record
 * refers to a text style through its shapes.
 */
#include "host/database/LinetypeTable.h"

#include <algorithm>
#include <cmath>

namespace host {

double LinetypeTableRecord::patternLength() const
{
    double length = 0.0;
    // Gaps are negative, so fabs counts them too: dashes {0.5, -0.25, 0} give 0.75.
    for (double dash : dashes_)
        length += std::fabs(dash);
    return length;
}

ErrorStatus LinetypeTableRecord::setShapes(const std::vector<LinetypeShape>& shapes)
{
    const int dashes = static_cast<int>(dashes_.size());
    if (std::any_of(shapes.begin(), shapes.end(),
                    [dashes](const LinetypeShape& s) { return s.dash < 0 || s.dash >= dashes; }))
        return ErrorStatus::eInvalidInput;
    return assign(shapes_, shapes);
}

bool LinetypeTableRecord::refersTo(ObjectId id) const
{
    return std::any_of(shapes_.begin(), shapes_.end(), [id](const LinetypeShape& s) { return s.styleId == id; });
}

} // namespace host
