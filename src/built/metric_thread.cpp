// The coarse-pitch series of ISO metric threads.
#include "built/metric_thread.h"

#include <array>
#include <cmath>

namespace ruvo {
namespace {

// One row of the series: nominal diameter and coarse pitch, mm.
struct Size {
  double d;
  double pitch;
};

// ISO 261's first-choice and second-choice coarse sizes, mm.
constexpr std::array<Size, 25> kCoarse{{{3, 0.5},  {3.5, 0.6}, {4, 0.7},  {5, 0.8},  {6, 1},    {8, 1.25}, {10, 1.5},
                                        {12, 1.75}, {14, 2},  {16, 2},   {18, 2.5}, {20, 2.5}, {22, 2.5}, {24, 3},
                                        {27, 3},   {30, 3.5}, {33, 3.5}, {36, 4},   {39, 4},   {42, 4.5}, {45, 4.5},
                                        {48, 5},   {52, 5},   {56, 5.5}, {64, 6}}};

}  // namespace

// The negated range test also sends NaN to d / 8. Inside the series the walk keeps the pitch of
// the last size not above d, e.g. 13 gives M12's 1.75; the 1e-9 lets a diameter just under a size
// match it.
double CoarsePitch(double d) {
  if (!(d >= kCoarse.front().d && d <= kCoarse.back().d)) return d / 8;
  double pitch = kCoarse.front().pitch;
  for (const Size& size : kCoarse) {
    if (size.d <= d + 1e-9) pitch = size.pitch;
  }
  return pitch;
}

// Rounded to hundredths: M16 gives 16 - 2 = 14, M10 gives 8.5.
double TapDrillDiameter(double d) { return std::round((d - CoarsePitch(d)) * 100) / 100; }

}  // namespace ruvo
