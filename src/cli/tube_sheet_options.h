// ruvo-cli's options for the tube sheet as built: tie rods, dummy tubes, the impingement plate, a
// target tube count and hole edits by number.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "built/tube_sheet_edits.h"
#include "engine/layout_result.h"
#include "built/drilling_order.h"

namespace ruvo::cli {

struct TubeSheetOptions {
  TubeSheetComponents components;
  // Hand edits by position, from a design file: before those of the command line.
  std::vector<HoleEdit> positions;
  // --hole NO=KIND in the order given: NO in the unedited layout's drilling list.
  std::vector<std::pair<int, HoleKind>> holes;
  bool any() const { return !positions.empty() || !holes.empty() || components != TubeSheetComponents{}; }
};

// Reads `option` if it is one of --tie-rods, --dummy-tubes, --impingement, --target-tubes, --hole,
// taking its text from `value`; returns false for any other option. Throws UsageError for a
// malformed value.
bool ParseTubeSheetOption(const std::string& option, const std::function<std::string()>& value,
                          TubeSheetOptions& options);

// The edits of `options` on the unedited `layout`: the positions, then the --hole numbers (of its
// drilling list in the order `numbering`) as the positions of those holes. Throws UserError for a hole
// number its drilling list does not have.
TubeSheetEdits EditsOf(const TubeSheetOptions& options, const LayoutResult& layout,
                       DrillingPath numbering = DrillingPath::Rows);

}  // namespace ruvo::cli
