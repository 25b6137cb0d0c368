// Layouts and their built tube sheets for the tests of the built tube sheet.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "built/built_layout.h"
#include "support/layout_fixture.h"

namespace ruvo::test {

inline BuiltLayout Build(const RequestTexts& texts, const TubeSheetEdits& edits) {
  return BuildTubeSheet(BaseLayout(LayOut(texts)), edits);
}

inline TubeSheetEdits With(const TubeSheetComponents& components) { return {{}, components}; }

// Positions in mm rounded to a thousandth, so mirror images compare equal.
using Position = std::pair<long long, long long>;
inline Position At(double x, double y) { return {std::llround(x * 1000), std::llround(y * 1000)}; }

// The centres of the built holes of `kind`.
inline std::set<Position> HolesOf(const BuiltLayout& built, HoleKind kind) {
  std::set<Position> holes;
  for (int k = 1; k <= built.layout.tubeCount; ++k) {
    if (built.Kind(k) == kind) holes.insert(At(built.layout.Tube(k).x, built.layout.Tube(k).y));
  }
  return holes;
}

// A layout with every other hole of each row taken out (the row's first stays, so every row is still
// there), and the holes taken out: each is then a free position of the thinned layout's lattice, and
// adding them all back by hand gives the layout's holes again.
struct Thinned {
  LayoutResult layout;
  std::vector<CircleRecord> taken;  // mm
};
inline Thinned Thin(const LayoutResult& layout) {
  std::vector<CircleRecord> holes(layout.CircleTable.begin() + 2, layout.CircleTable.begin() + 2 + layout.tubeCount);
  std::sort(holes.begin(), holes.end(), [](const CircleRecord& a, const CircleRecord& b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
  });
  Thinned thinned{layout, {}};
  thinned.layout.CircleTable.resize(2);
  bool keep = true;
  for (size_t i = 0; i < holes.size(); ++i) {
    if (i == 0 || holes[i - 1].y != holes[i].y) keep = true;
    (keep ? thinned.layout.CircleTable : thinned.taken).push_back(holes[i]);
    keep = !keep;
  }
  thinned.layout.tubeCount = static_cast<int>(thinned.layout.CircleTable.size()) - 2;
  return thinned;
}

inline std::set<Position> Mirrored(const std::set<Position>& points, bool aboutVertical, bool aboutHorizontal) {
  std::set<Position> images;
  for (const auto& [x, y] : points) images.insert({aboutVertical ? -x : x, aboutHorizontal ? -y : y});
  return images;
}

}  // namespace ruvo::test
