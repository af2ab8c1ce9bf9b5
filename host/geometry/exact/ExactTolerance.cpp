#include "host/geometry/exact/ExactTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::exact {

double pointTolerance(double magnitude)
{
    const double ulp = std::fabs(magnitude) * std::numeric_limits<double>::epsilon();
    return std::max(kEqualPoint, kCoordinateUlps * ulp);
}

} // namespace host::exact
