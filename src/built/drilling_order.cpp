// The drilling order and the drilling list's coordinates.
#include "built/drilling_order.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

// Any value other than Serpentine is named "rows".
const char* NameOf(DrillingPath path) { return path == DrillingPath::Serpentine ? "serpentine" : "rows"; }

const char* NameOf(DrillingOrigin origin) {
  switch (origin) {
    case DrillingOrigin::LowerLeft: return "lower-left";
    case DrillingOrigin::UpperLeft: return "upper-left";
    // Centre leaves the switch for the shared return after it. An enum value outside the cases
    // also gets "centre" rather than no return.
    case DrillingOrigin::Centre: break;
  }
  return "centre";
}

// The search tries each name NameOf gives, so the names read back always match the names written.
// Matching is exact and case-sensitive.
std::optional<DrillingPath> DrillingPathNamed(const std::string& name) {
  for (DrillingPath path : {DrillingPath::Rows, DrillingPath::Serpentine}) {
    if (name == NameOf(path)) return path;
  }
  return std::nullopt;
}

std::optional<DrillingOrigin> DrillingOriginNamed(const std::string& name) {
  for (DrillingOrigin origin : {DrillingOrigin::Centre, DrillingOrigin::LowerLeft, DrillingOrigin::UpperLeft}) {
    if (name == NameOf(origin)) return origin;
  }
  return std::nullopt;
}

std::vector<int> DrillingOrder(const LayoutResult& result, DrillingPath path) {
  // The centres sorted beside their numbers: a sort of numbers alone would look each centre up in
  // the table at every comparison. The number decides only between holes at one position, which a
  // sheet does not have.
  struct Centre {
    double y, x;
    int k;
  };
  std::vector<Centre> centres(static_cast<size_t>(result.tubeCount));
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    centres[static_cast<size_t>(k) - 1] = {tube.y, tube.x, k};
  }
  // The top row comes first (y descending), then each row runs left to right. Because y is
  // compared exactly, only centres with an identical y form one row.
  std::sort(centres.begin(), centres.end(), [](const Centre& a, const Centre& b) {
    if (a.y != b.y) return a.y > b.y;
    if (a.x != b.x) return a.x < b.x;
    return a.k < b.k;
  });
  std::vector<int> order(centres.size());
  std::transform(centres.begin(), centres.end(), order.begin(), [](const Centre& c) { return c.k; });
  // Each run of identical y in the sorted order is one row, and every second row is reversed. For
  // example, rows {1,2,3}, {4,5} and {6} give 1,2,3,5,4,6.
  if (path == DrillingPath::Serpentine) {
    bool reversed = false;
    for (auto row = order.begin(); row != order.end();) {
      const double y = result.Tube(*row).y;
      const auto end = std::find_if(row, order.end(), [&](int k) { return result.Tube(k).y != y; });
      if (reversed) std::reverse(row, end);
      reversed = !reversed;
      row = end;
    }
  }
  return order;
}

DrillingPoint DrillingCoordinates(double x, double y, double Ds, DrillingOrigin origin) {
  switch (origin) {
    // For example, with Ds 1000 and a centre at (-100, 200), LowerLeft gives (400, 700) and
    // UpperLeft gives (400, 300).
    case DrillingOrigin::LowerLeft: return {x + Ds / 2, y + Ds / 2};
    case DrillingOrigin::UpperLeft: return {x + Ds / 2, Ds / 2 - y};
    case DrillingOrigin::Centre: break;
  }
  return {x, y};
}

double DrillPathLength(const LayoutResult& result, const std::vector<int>& order) {
  double length = 0;
  // Each step adds the straight distance between consecutive holes. An order with fewer than two
  // holes gives 0.
  for (size_t i = 1; i < order.size(); ++i) {
    const CircleRecord& a = result.Tube(order[i - 1]);
    const CircleRecord& b = result.Tube(order[i]);
    length += std::hypot(b.x - a.x, b.y - a.y);
  }
  return length;
}

}  // namespace ruvo
