// ruvo-cli's options for the tube sheet as built: tie rods, dummy tubes, the impingement plate, a
// target tube count and hole edits by number.
#pragma once

#include <optional>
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
  // --nozzle-od, which sizes the impingement plate wherever --impingement stands: set on the plate's
  // request once every option is read (ApplyNozzleOutside).
  std::optional<double> nozzleOutside;
  bool any() const { return !positions.empty() || !holes.empty() || components != TubeSheetComponents{}; }
};

// The values of --tie-rods, --dummy-tubes, --impingement, --target-tubes and --hole (the table of
// options, option_table.cpp, reads them). Each throws UsageError for a malformed value or one its
// rule (document/value_rules.h, which a design file's keys obey too) refuses: --tie-rods auto or 1 to
// 10 000, --dummy-tubes auto or the rules' spacing, --impingement D > 0 with ,top or ,bottom,
// --target-tubes 0 or more, --hole NO=KIND with NO from 1, --nozzle-od OD > 0, --nozzle-rho-v2 X of 0
// or more, --nozzle-fluid clean, liquid or two-phase.
TieRodRequest ReadTieRodsOption(const std::string& text);
DummyTubeRequest ReadDummyTubesOption(const std::string& text);
ImpingementRequest ReadImpingementOption(const std::string& text);
int ReadTargetTubesOption(const std::string& text);
double ReadNozzleOutsideOption(const std::string& text);
double ReadRhoV2Option(const std::string& text);
NozzleFluid ReadNozzleFluidOption(const std::string& text);

// Gives the impingement plate's request the outside diameter of --nozzle-od, if given. Throws
// UsageError when there is no plate to size, or the diameter is below the plate's bore.
void ApplyNozzleOutside(TubeSheetOptions& options);
// --baffle-cut P[,horizontal|vertical] and --baffle-spacing S set the one request of `baffles`.
void ReadBaffleCutOption(const std::string& text, std::optional<BaffleRequest>& baffles);
void ReadBaffleSpacingOption(const std::string& text, std::optional<BaffleRequest>& baffles);
SealingStripRequest ReadSealingStripsOption(const std::string& text);
// --bundle-class I|II (or 1|2): the bundle's class, 1 or 2.
int ReadBundleClassOption(const std::string& text);
std::pair<int, HoleKind> ReadHoleOption(const std::string& text);

// The edits of `options` on the unedited `layout`: the positions, then the --hole numbers (of its
// drilling list in the order `numbering`) as the positions of those holes. Throws UserError for a hole
// number its drilling list does not have.
TubeSheetEdits EditsOf(const TubeSheetOptions& options, const LayoutResult& layout,
                       DrillingPath numbering = DrillingPath::Rows);

}  // namespace ruvo::cli
