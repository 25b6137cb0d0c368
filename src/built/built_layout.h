// The tube sheet as built: a layout with its hand edits and its components (tie rods, dummy tubes,
// impingement plate, target tube count) applied. What every drawing, list and count of an edited
// layout reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "built/baffles.h"
#include "built/base_layout.h"
#include "built/dummy_tubes.h"
#include "built/hole_kind.h"
#include "built/impingement.h"
#include "built/sealing_strips.h"
#include "built/tube_sheet_edits.h"
#include "built/tube_sheet_rules.h"
#include "engine/compartments.h"
#include "engine/heat_transfer_area.h"
#include "engine/layout_result.h"
#include "engine/partition_plates.h"

namespace ruvo {

struct HoleCounts {
  int tubes = 0;    // holes of kind tube: the tubes that carry fluid
  int tieRods = 0;
  int plugged = 0;
  int removed = 0;  // positions of the unedited layout left without a hole
  int dummyTubes = 0;
  bool operator==(const HoleCounts&) const = default;
};

struct BuiltLayout {
  // The holes as drilled, in the tables of a layout: the unedited layout's holes in their order with
  // the removed ones left out, then the added ones; a tie rod's circle has the tie rod's diameter.
  // tubeCount counts the holes; the legend's tube count counts the tubes (kind tube). An unedited
  // layout is its own base, unchanged.
  LayoutResult layout;
  std::vector<HoleKind> kinds;       // of hole k (1 ... layout.tubeCount) at k - 1; never Removed
  std::vector<int> compartments;     // of hole k at k - 1
  // The partition plates where the unedited layout's lanes put them, which cut the compartments.
  PartitionPlates partitionPlates;
  std::vector<CircleRecord> dummyTubes;  // in the lanes, mm: in the shell, not in the tube sheet
  std::optional<ImpingementPlate> plate;
  // The baffles the parts hang on: those asked for, else the default cut (baffles.asked false).
  Baffles baffles;
  std::vector<SealingStrip> sealingStrips;  // both strips of each pair, pair by pair
  int standardSealingStripPairs = 0;  // the standard's number for the cut (0 without its rules)
  // The rule set the sheet was built by, whose sizes the holes have.
  standards::Standard standard = standards::Standard::Gb151;
  double tieRodDiameter = 0;  // mm: the standard's for the layout's tubes or shell, else the tubes' own
  // The holes as drilled: the tube holes' size for the bundle's class (none beyond the standard's table
  // or without its data), the tie rods' threaded blind holes (TieRodThreadOf, this deep, mm).
  int bundleClass = 1;
  std::optional<HoleSize> tubeHole;
  double tieRodThreadDepth = 0;
  HoleCounts counts;
  PassBalance passTubes;      // tubes of kind tube per compartment, reading order
  // The counts of tie rods, plugged tubes and dummy tubes (each where there are any) for the legend,
  // placed beside its lines below the shell's right side.
  std::vector<PlacedText> kindLegend;

  int droppedEdits = 0;    // hand edits whose positions this layout does not have
  std::vector<size_t> droppedEditIndices;  // their indices in the edits' list, ascending
  int tieRodsAsked = 0;    // by the rule (0 without it)
  int tieRodsPlaced = 0;
  bool dummyTubesAsked = false;
  // The lanes along the cross-flow that dummy tubes were asked for but none fitted (EmptyDummyLaneText
  // says why).
  std::vector<EmptyDummyLane> emptyDummyLanes;
  std::optional<int> targetTubes;  // the target count asked for
  InletStream inlet;               // what says whether the bundle needs an impingement plate
  bool mechanicalCleaning = false; // the tubes' outsides are cleaned mechanically
  bool edited = false;     // the holes, the plate or the dummy tubes differ from the unedited layout

  HoleKind Kind(int k) const { return kinds[static_cast<size_t>(k) - 1]; }
};

// `base` with `edits` applied, in this order: the hand edits (each pinned, so no rule changes it;
// a position the layout lacks is added where it is a free lattice position, else the edit is
// dropped and counted), the impingement plate's zone (and the other leg of each U-tube in it), the
// target count (leaving room for the tie
// rods to come, which take tube positions), the tie rods (between the baffle cuts), the dummy tubes
// (in the lanes along the cross-flow), the sealing strips. Throws UserError when the
// impingement plate does not fit in the shell. Without `rules`, by the values of `standard` this
// process reads: edits then throw standards::StandardsDataError when a data file is malformed.
BuiltLayout BuildTubeSheet(const BaseLayout& base, const TubeSheetEdits& edits,
                           standards::Standard standard = standards::Standard::Gb151);
BuiltLayout BuildTubeSheet(const BaseLayout& base, const TubeSheetEdits& edits, const TubeSheetRules& rules);

// The outside heat-transfer area of the tubes that carry fluid (kind tube); none without a tube length.
std::optional<HeatTransferArea> HeatTransferAreaOf(const BuiltLayout& built);

// The unedited layout as built: every hole a tube. Without `rules` (by `standard`'s) it never refuses:
// a data file that cannot be read leaves tieRodDiameter the tubes' own. A layout moved in is not copied.
BuiltLayout UneditedTubeSheet(LayoutResult layout, standards::Standard standard = standards::Standard::Gb151);
BuiltLayout UneditedTubeSheet(LayoutResult layout, const TubeSheetRules& rules);
// The same of a base layout, with the plates and compartments it already has. Never refuses.
BuiltLayout UneditedTubeSheet(const BaseLayout& base, standards::Standard standard);

}  // namespace ruvo
