#pragma once
// Root finding and minimisation on a bracket, by Boost.Math, for the geometry's numeric searches (ellipse
// meetings, arc length to parameter). Never throws: a bracket without a sign change gives its better end.

#include "host/geometry/Tolerance.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace host {

namespace rootfinding {
// Enough for any bracket the geometry hands over (TOMS 748 needs a few dozen at most).
inline constexpr std::uintmax_t kMaxIterations = 200;
using NoThrow =
    boost::math::policies::policy<boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::domain_error<boost::math::policies::ignore_error>>;
} // namespace rootfinding

// A root of f in [lo, hi], f(lo) and f(hi) of opposite signs (or one of them 0), to kParameterResolution.
template <class F>
double findRoot(F f, double lo, double hi)
{
    const double flo = f(lo), fhi = f(hi);
    if (flo == 0.0)
        return lo;
    if (fhi == 0.0)
        return hi;
    if ((flo < 0.0) == (fhi < 0.0))
        return std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
    std::uintmax_t iterations = rootfinding::kMaxIterations;
    const auto narrow = [](double a, double b) { return std::fabs(b - a) <= kParameterResolution; };
    const auto bracket =
        boost::math::tools::toms748_solve(f, lo, hi, flo, fhi, narrow, iterations, rootfinding::NoThrow());
    return 0.5 * (bracket.first + bracket.second);
}

// Where f is least in [lo, hi] (Brent's method), to the square root of the double precision, which is all a
// minimum can be located to.
template <class F>
double findMinimum(F f, double lo, double hi)
{
    std::uintmax_t iterations = rootfinding::kMaxIterations;
    return boost::math::tools::brent_find_minima(f, lo, hi, std::numeric_limits<double>::digits / 2, iterations).first;
}

} // namespace host
