// Layouts and their built tube sheets for the tests of the built tube sheet.
#pragma once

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

inline std::set<Position> Mirrored(const std::set<Position>& points, bool aboutVertical, bool aboutHorizontal) {
  std::set<Position> images;
  for (const auto& [x, y] : points) images.insert({aboutVertical ? -x : x, aboutHorizontal ? -y : y});
  return images;
}

}  // namespace ruvo::test
