// One layout prepared for the zoomable view, printing and pictures: the result with its drilling
// order, the compartment of every tube, the tubes per pass and its sheet. Plain C++.
#pragma once

#include <memory>
#include <vector>

#include "app/tube_index.h"
#include "drawing/sheet.h"
#include "engine/compartments.h"
#include "engine/layout_result.h"

namespace ruvo::app {

struct LayoutScene {
  LayoutResult result;
  TubeIndex index;
  std::vector<int> compartments;  // of tube k at k - 1, 1-based
  PassBalance balance;
  Sheet sheet;  // what the view, printing and pictures draw; views `result`

  explicit LayoutScene(LayoutResult laid);
  // The sheet views the result's tubes: a scene stays where it was made.
  LayoutScene(const LayoutScene&) = delete;
  LayoutScene& operator=(const LayoutScene&) = delete;

  bool empty() const { return result.CircleTable.empty(); }
  // The shell's radius in mm; 0 before a layout.
  double ShellRadius() const { return empty() ? 0 : result.CircleTable[0].r; }
};

using SharedScene = std::shared_ptr<const LayoutScene>;

}  // namespace ruvo::app
