// One layout prepared for the zoomable view, printing and pictures: the result with its hole numbers
// in the drilling list's order and its coordinates from the list's origin, the compartment of every
// tube, the tubes per pass and its sheet. Plain C++.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/tube_index.h"
#include "built/built_layout.h"
#include "drawing/sheet.h"
#include "engine/compartments.h"
#include "engine/layout_result.h"

namespace ruvo::app {

struct LayoutScene {
  LayoutResult result;
  DrillingListOptions drilling;  // the numbers' order and the origin of the coordinates shown
  TubeIndex index;
  std::vector<int> compartments;  // of tube k at k - 1, 1-based
  PassBalance balance;
  // The tube sheet as built: the kind of tube k at k - 1, the dummy tubes and the impingement plate,
  // the counts by kind; the whole of it for the files (null only before a layout). A layout alone is
  // its tube sheet as built without edits.
  std::vector<HoleKind> kinds;
  std::vector<CircleRecord> dummyTubes;  // mm
  std::optional<ImpingementPlate> plate;
  HoleCounts counts;
  std::shared_ptr<const BuiltLayout> built;
  Sheet sheet;  // what the view, printing and pictures draw; views `result` (and `built`)

  explicit LayoutScene(LayoutResult laid, const DrillingListOptions& drilling = {});
  explicit LayoutScene(BuiltLayout laid, const DrillingListOptions& drilling = {});
  // The sheet views the result's tubes: a scene stays where it was made.
  LayoutScene(const LayoutScene&) = delete;
  LayoutScene& operator=(const LayoutScene&) = delete;

  HoleKind Kind(int k) const { return kinds.empty() ? HoleKind::Tube : kinds[static_cast<size_t>(k) - 1]; }

  bool empty() const { return result.CircleTable.empty(); }
  // The shell's radius in mm; 0 before a layout.
  double ShellRadius() const { return empty() ? 0 : result.CircleTable[0].r; }
};

using SharedScene = std::shared_ptr<const LayoutScene>;

}  // namespace ruvo::app
