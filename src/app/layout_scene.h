// One tube sheet as built prepared for the zoomable view, printing and pictures: its hole numbers in
// the drilling list's order and its coordinates from the list's origin, and its sheet. Plain C++.
#pragma once

#include <memory>
#include <vector>

#include "app/tube_index.h"
#include "built/built_layout.h"
#include "drawing/sheet.h"
#include "engine/compartments.h"
#include "engine/layout_result.h"

namespace ruvo::app {

struct LayoutScene {
  // The tube sheet as built (a layout alone is its tube sheet without edits; before any layout, an
  // empty one), shared with the files. Every figure below is a view of it, never a copy.
  std::shared_ptr<const BuiltLayout> built;
  const LayoutResult& result;              // built->layout: the holes as drilled
  const std::vector<int>& compartments;    // of tube k at k - 1, 1-based
  const PassBalance& balance;              // tubes that carry fluid per pass
  const HoleCounts& counts;
  DrillingListOptions drilling;  // the numbers' order and the origin of the coordinates shown
  std::shared_ptr<const TubeIndex> sharedIndex;  // shared with the scene before when its holes are these
  const TubeIndex& index;
  Sheet sheet;  // what the view, printing and pictures draw; views `built`

  explicit LayoutScene(LayoutResult laid, const DrillingListOptions& drilling = {});
  explicit LayoutScene(BuiltLayout laid, const DrillingListOptions& drilling = {});
  // Of a tube sheet as built that its owner shares (never null). An edit that changes only kinds
  // keeps every hole where it was: the index of `before`, the scene of the sheet before that edit,
  // then serves this one as well instead of being sorted again.
  explicit LayoutScene(std::shared_ptr<const BuiltLayout> laid, const DrillingListOptions& drilling = {},
                       const LayoutScene* before = nullptr);
  // The references and the sheet view `built`: a scene stays where it was made.
  LayoutScene(const LayoutScene&) = delete;
  LayoutScene& operator=(const LayoutScene&) = delete;

  HoleKind Kind(int k) const { return built->kinds.empty() ? HoleKind::Tube : built->Kind(k); }

  bool empty() const { return result.CircleTable.empty(); }
  // The shell's radius in mm; 0 before a layout.
  double ShellRadius() const { return empty() ? 0 : result.CircleTable[0].r; }
};

using SharedScene = std::shared_ptr<const LayoutScene>;

}  // namespace ruvo::app
