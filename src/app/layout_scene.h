// One layout prepared for the zoomable view, printing and pictures: the result with its drilling
// order, the compartment of every tube, the tubes per pass and the plate lines. Plain C++.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/tube_index.h"
#include "base/records.h"
#include "built/built_layout.h"
#include "engine/compartments.h"
#include "engine/layout_result.h"

namespace ruvo::app {

struct LayoutScene {
  LayoutResult result;
  TubeIndex index;
  std::vector<int> compartments;  // of tube k at k - 1, 1-based
  PassBalance balance;
  std::vector<LineRecord> plates;  // mm
  // The tube sheet as built: the kind of tube k at k - 1 (empty: every hole a tube), the dummy tubes
  // and the impingement plate, the counts by kind and their legend lines.
  std::vector<HoleKind> kinds;
  std::vector<CircleRecord> dummyTubes;  // mm
  std::optional<ImpingementPlate> plate;
  HoleCounts counts;
  std::vector<PlacedText> kindLegend;
  // The whole tube sheet as built, for the files; null for a scene of a layout alone.
  std::shared_ptr<const BuiltLayout> built;

  explicit LayoutScene(LayoutResult laid);
  explicit LayoutScene(BuiltLayout built);

  HoleKind Kind(int k) const { return kinds.empty() ? HoleKind::Tube : kinds[static_cast<size_t>(k) - 1]; }

  bool empty() const { return result.CircleTable.empty(); }
  // The shell's radius in mm; 0 before a layout.
  double ShellRadius() const { return empty() ? 0 : result.CircleTable[0].r; }
};

using SharedScene = std::shared_ptr<const LayoutScene>;

}  // namespace ruvo::app
