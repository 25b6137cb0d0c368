// Small plane geometry in mm for the built tube sheet.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/records.h"

namespace ruvo {

// The distance (mm) from (x, y) to the segment `s`.
inline double DistanceToSegment(const LineRecord& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

}  // namespace ruvo
