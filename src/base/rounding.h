// Whole-number rounding from extended precision, shared by the view, the engine and the legend.
#pragma once

#include <cmath>
#include <limits>

namespace ruvo {

static_assert(std::numeric_limits<long double>::digits == 64,
              "lengths become whole numbers from an x87 80-bit intermediate");

// Nearest integer, halves to the even neighbour, in the default rounding mode.
// Callers hand in the long double product or sum as formed, never a double rounded first:
// 0.72375 * 400 lies a hair above 289.5 in extended precision and must give 290.
// rint, not nearbyint: both round the same way, but nearbyintl saves and restores the x87
// environment around each call to keep the inexact flag clear (nothing here reads that flag), and
// that made every pixel of a large layout cost over ten times as much.
inline long double RoundHalfEven(long double value) { return std::rint(value); }

}  // namespace ruvo
