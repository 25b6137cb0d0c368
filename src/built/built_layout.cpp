// Building the tube sheet from a layout and its edits.
#include "built/built_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "base/user_error.h"
#include "built/added_hole_grid.h"
#include "built/dummy_tubes.h"
#include "built/free_position.h"
#include "built/hole_set.h"
#include "built/target_count.h"
#include "built/tie_rods.h"
#include "built/whole_u_tubes.h"
#include "engine/summary_texts.h"

namespace ruvo {
namespace {

// Index into the layout's legend of the tube-count line. BuildTubeSheet rewrites it with the built
// count of working tubes when the sheet is edited and the legend has that many lines.
constexpr size_t kTubeCountLine = 3;  // "布管数:..." among the legend's lines

size_t At(int i) { return static_cast<size_t>(i); }

// The standard's rod diameter for this tube and shell, else the tube's own outside diameter d0
// when the rules give none.
double TieRodDiameterOf(const LayoutResult& layout, const TubeSheetRules& rules) {
  return rules.TieRodDiameter(layout.request.d0, layout.LayoutShellDiameter).value_or(layout.request.d0);
}

// The sizes the standard gives the holes of a layout's tube sheet.
struct HoleSizes {
  standards::Standard standard = standards::Standard::Gb151;
  double tieRodDiameter = 0;
  // None when the rules give no tube-hole size, or when the data files could not be read.
  std::optional<HoleSize> tubeHole;
  double tieRodThreadDepth = 0;
};

// The thread depth is the rod diameter times the rules' factor. The tube hole depends on the
// bundle class, which an unedited sheet takes as 1.
HoleSizes HoleSizesOf(const LayoutResult& layout, const TubeSheetRules& rules, int bundleClass) {
  const double rod = TieRodDiameterOf(layout, rules);
  double depth = rod * rules.TieRodThreadDepthFactor();
  // TEMA's rods are inches converted: to the micrometre, so 1/2 in x 1.5 is written 19.05 mm, not the
  // product's last binary digit. GB 151's whole-millimetre rods keep the product as it was.
  if (rules.RuleSet() == standards::Standard::Tema) depth = std::round(depth * 1000) / 1000;
  return {rules.RuleSet(), rod, rules.TubeHole(layout.request.d0, bundleClass), depth};
}

void SetHoleSizes(BuiltLayout& built, const HoleSizes& sizes, int bundleClass) {
  built.standard = sizes.standard;
  built.tieRodDiameter = sizes.tieRodDiameter;
  built.tubeHole = sizes.tubeHole;
  built.tieRodThreadDepth = sizes.tieRodThreadDepth;
  built.bundleClass = bundleClass;
}

// The circle table's first two records are not holes, so copying starts past them and is cut to
// tubeCount. Every hole starts as a Tube and not pinned, and baseCount marks where added holes
// begin.
HoleSet HolesOf(const BaseLayout& base) {
  HoleSet holes;
  holes.baseCount = base.holeCount();
  holes.at.assign(base.layout().CircleTable.begin() + 2, base.layout().CircleTable.end());
  holes.at.resize(At(holes.baseCount));
  holes.kind.assign(At(holes.baseCount), HoleKind::Tube);
  holes.pinned.assign(At(holes.baseCount), false);
  return holes;
}

// Applies the hand edits; returns the indices of those dropped. Each edit looks only at the holes
// around its position, so the cost grows with the number of edits, not with its square.
std::vector<size_t> ApplyHoleEdits(const BaseLayout& base, const std::vector<HoleEdit>& edits,
                                   const ImpingementPlate* plate, HoleSet& holes) {
  std::vector<size_t> dropped;
  const LayoutRequest& request = base.layout().request;
  const double radius = request.d0 / 2;
  // Cells of a pitch, as the base layout's index: a hole that an edit names, or that overlaps a hole
  // to be added, lies in the 3 x 3 cells around it.
  AddedHoleGrid added(std::max(request.Pt, 4 * kPositionTolerance));
  std::vector<CircleRecord> near;
  for (size_t e = 0; e < edits.size(); ++e) {
    const HoleEdit& edit = edits[e];
    // An edit naming a base hole within kPositionTolerance acts on it; otherwise i stays -1 unless
    // an added hole stands there.
    int i = base.Find(edit.x, edit.y);
    if (i < 0) {
      // An added hole edited again: the last one added there.
      added.ForEachAround(edit.x, edit.y, [&](size_t a) {
        if (std::hypot(holes.at[a].x - edit.x, holes.at[a].y - edit.y) <= kPositionTolerance) {
          i = std::max(i, static_cast<int>(a));
        }
      });
    }
    // Pinning marks the hole as set by hand, and the impingement-zone pass below leaves pinned
    // holes alone.
    if (i >= 0) {
      holes.kind[At(i)] = edit.kind;
      holes.pinned[At(i)] = true;
      // Only base holes have U-tube partners; an added hole never does.
      if (const int partner = i < holes.baseCount ? base.Partner(i) : -1; partner >= 0) {
        holes.kind[At(partner)] = edit.kind;
        holes.pinned[At(partner)] = true;
      }
      continue;
    }
    // Removing where no hole stands has nothing to act on, so the edit is reported as dropped.
    if (edit.kind == HoleKind::Removed) {
      dropped.push_back(e);
      continue;
    }
    near.clear();
    added.ForEachAround(edit.x, edit.y, [&](size_t a) {
      if (holes.kind[a] != HoleKind::Removed) near.push_back(holes.at[a]);
    });
    // The check sees the nearby added holes that are not removed. A fault drops the edit and adds
    // nothing.
    if (CheckAddedHole(base, plate, near, edit.x, edit.y) != AddedHoleFault::None) {
      dropped.push_back(e);
      continue;
    }
    // The grid is given the new hole's index before the push, while holes.at.size() still equals
    // it.
    added.Insert(edit.x, edit.y, holes.at.size());
    holes.at.push_back({edit.x, edit.y, radius});
    holes.kind.push_back(edit.kind);
    holes.pinned.push_back(true);
  }
  return dropped;
}

// One legend line for each kind with a nonzero count, in the order tie rods, plugged, dummy tubes.
// With 0 tie rods, 3 plugged and 2 dummy tubes, the plugged line takes offset 0 and the dummy line
// -16.
std::vector<PlacedText> KindLegend(const BuiltLayout& built) {
  const LayoutResult& layout = built.layout;
  const double Ds = layout.LayoutShellDiameter;
  const char sep = layout.request.decimalSeparator;
  std::vector<PlacedText> lines;
  const std::pair<TranslatableText, int> counts[] = {{summary_texts::kTieRods, built.counts.tieRods},
                                                      {summary_texts::kPluggedTubes, built.counts.plugged},
                                                      {summary_texts::kDummyTubes, built.counts.dummyTubes}};
  for (const auto& [pattern, count] : counts) {
    if (count == 0) continue;
    // Lines of 16 pixels down from the shell's lower-right corner, as the legend's from its left.
    const int line = static_cast<int>(lines.size());
    lines.push_back({FormatText(pattern, {FormatNumber(count, sep)}), Ds / 2, -Ds / 2, -72, -16 * line});
  }
  return lines;
}

// Counts only working tubes per compartment (compartments are numbered from 1) and the largest
// deviation from their mean in percent. Counts of 30, 34 and 26 give a mean of 30 and a deviation
// of 13.3 %. With no tubes the deviation keeps its initial value.
PassBalance TubesPerPass(const LayoutResult& layout, const std::vector<HoleKind>& kinds,
                         const std::vector<int>& compartments, const PartitionPlates& plates) {
  PassBalance balance;
  balance.platesWithoutLane = plates.Count(PlateLane::None);
  balance.narrowPlates = plates.Count(PlateLane::Narrow);
  balance.tubes.assign(At(CompartmentCount(layout)), 0);
  int total = 0;
  for (size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k] != HoleKind::Tube) continue;
    ++balance.tubes[At(compartments[k] - 1)];
    ++total;
  }
  if (total > 0) {
    const double mean = static_cast<double>(total) / static_cast<double>(balance.tubes.size());
    for (const int count : balance.tubes) {
      balance.deviation = std::max(balance.deviation, std::fabs(count - mean) / mean * 100);
    }
  }
  return balance;
}

// An unedited sheet has the default baffles built without rules, so no outer diameter. Every hole
// is a tube and the bundle class is 1.
BuiltLayout Unedited(LayoutResult layout, std::vector<int> compartments, PartitionPlates plates,
                     const HoleSizes& sizes) {
  BuiltLayout built;
  built.layout = std::move(layout);
  built.baffles = BafflesOf(built.layout, std::nullopt, nullptr);
  built.kinds.assign(At(built.layout.tubeCount), HoleKind::Tube);
  built.compartments = std::move(compartments);
  built.partitionPlates = std::move(plates);
  SetHoleSizes(built, sizes, 1);
  built.counts.tubes = built.layout.tubeCount;
  built.passTubes = TubesPerPass(built.layout, built.kinds, built.compartments, built.partitionPlates);
  return built;
}

// The standard's hole sizes for an unedited sheet: figures of the summary and the drilling list, so a
// data file that cannot be read (which the checks report) leaves the tubes' own diameter for the tie
// rods and no tube-hole size.
HoleSizes StandardHoleSizes(const LayoutResult& layout, standards::Standard standard) {
  try {
    return HoleSizesOf(layout, *TubeSheetRulesOf(standard), 1);
  } catch (const UserError&) {
    // Reached when reading the rules throws a UserError; the thread depth is then 0 as well.
    return {standard, layout.request.d0, std::nullopt, 0};
  }
}

// Places the plates and finds the compartments from the layout itself, for callers without a
// BaseLayout.
BuiltLayout UneditedTubeSheetOf(LayoutResult layout, const HoleSizes& sizes) {
  PartitionPlates plates = PlacePartitionPlates(layout);
  std::vector<int> compartments = TubeCompartments(layout, plates);
  return Unedited(std::move(layout), std::move(compartments), std::move(plates), sizes);
}

}  // namespace

BuiltLayout UneditedTubeSheet(LayoutResult layout, standards::Standard standard) {
  const HoleSizes sizes = StandardHoleSizes(layout, standard);
  return UneditedTubeSheetOf(std::move(layout), sizes);
}

BuiltLayout UneditedTubeSheet(LayoutResult layout, const TubeSheetRules& rules) {
  const HoleSizes sizes = HoleSizesOf(layout, rules, 1);
  return UneditedTubeSheetOf(std::move(layout), sizes);
}

// Reuses the base's plates and compartments rather than computing them again.
BuiltLayout UneditedTubeSheet(const BaseLayout& base, standards::Standard standard) {
  return Unedited(base.layout(), base.compartments(), base.partitionPlates(), StandardHoleSizes(base.layout(), standard));
}

BuiltLayout BuildTubeSheet(const BaseLayout& base, const TubeSheetEdits& edits, standards::Standard standard) {
  // Without edits the sheet is built through StandardHoleSizes, whose fallback covers data that
  // cannot be read.
  if (edits.empty()) return UneditedTubeSheet(base, standard);
  return BuildTubeSheet(base, edits, *TubeSheetRulesOf(standard));
}

BuiltLayout BuildTubeSheet(const BaseLayout& base, const TubeSheetEdits& edits, const TubeSheetRules& rules) {
  const LayoutResult& layout = base.layout();
  // With the rules given and no edits, sizes are taken for bundle class 1, and any error from the
  // rules passes to the caller.
  if (edits.empty()) return Unedited(layout, base.compartments(), base.partitionPlates(), HoleSizesOf(layout, rules, 1));
  const TubeSheetComponents& components = edits.components;
  BuiltLayout built;
  SetHoleSizes(built, HoleSizesOf(layout, rules, components.bundleClass), components.bundleClass);
  built.baffles = BafflesOf(layout, components.baffles, &rules);
  built.targetTubes = components.targetTubes;
  built.inlet = components.inlet;
  built.mechanicalCleaning = components.mechanicalCleaning;
  if (components.impingement) built.plate = PlaceImpingementPlate(layout.LayoutShellDiameter, *components.impingement, rules);
  const ImpingementPlate* plate = built.plate ? &*built.plate : nullptr;

  HoleSet holes = HolesOf(base);
  // Edits run before the impingement pass, so the pins they set keep hand-edited base holes from
  // being removed by it.
  built.droppedEditIndices = ApplyHoleEdits(base, edits.holes, plate, holes);
  built.droppedEdits = static_cast<int>(built.droppedEditIndices.size());

  if (plate != nullptr) {
    // A base hole is removed when it lies in the zone widened by the tube radius plus layout.bs.
    // Added holes were already checked when they were added.
    const double clearance = layout.request.d0 / 2 + layout.bs;
    for (int i = 0; i < holes.baseCount; ++i) {
      if (!holes.pinned[At(i)] && InImpingementZone(*plate, holes.at[At(i)].x, holes.at[At(i)].y, clearance)) {
        holes.kind[At(i)] = HoleKind::Removed;
      }
    }
  }
  // A U-tube with a leg under the plate is no U-tube: its other leg goes as well.
  RemoveHalfUTubes(base, holes);

  if (components.tieRods) {
    const int asked = components.tieRods->count;
    const int least = rules.MinimumTieRods(layout.LayoutShellDiameter, built.tieRodDiameter).value_or(0);
    // A count asked for wins. A count of 0 lets a symmetric count be chosen, passing the rules'
    // minimum for this shell and rod (0 when they give none) as the least.
    built.tieRodsAsked = asked > 0 ? asked : SymmetricTieRodCount({base, holes, built.baffles, built.tieRodDiameter / 2}, least);
  }
  // The target is raised by the rods asked, since the tie rods chosen next come from the remaining
  // holes.
  if (components.targetTubes) RemoveToTarget(base, holes, *components.targetTubes + built.tieRodsAsked);
  if (built.tieRodsAsked > 0) {
    const std::vector<int> rods = ChooseTieRods({base, holes, built.baffles, built.tieRodDiameter / 2}, built.tieRodsAsked);
    for (const int i : rods) holes.kind[At(i)] = HoleKind::TieRod;
    // The count is of the rods ChooseTieRods returned, so it may be fewer than asked.
    built.tieRodsPlaced = static_cast<int>(rods.size());
  }
  if (components.dummyTubes) {
    // A pitches value of 0 or less takes the rules' usual value.
    const int pitches = components.dummyTubes->pitches > 0 ? components.dummyTubes->pitches : rules.DummyTubes().usual;
    built.dummyTubesAsked = true;
    DummyTubePlacement placement = PlaceDummyTubes({base, holes, built.baffles, plate, built.tieRodDiameter / 2}, pitches);
    built.dummyTubes = std::move(placement.tubes);
    built.emptyDummyLanes = std::move(placement.emptyLanes);
  }

  // The holes as drilled.
  built.layout = layout;
  // The circle table keeps its first two records and is rebuilt from the hole set in its order:
  // base holes first, then added ones.
  std::vector<CircleRecord>& table = built.layout.CircleTable;
  table.resize(2);
  for (size_t i = 0; i < holes.at.size(); ++i) {
    const HoleKind kind = holes.kind[i];
    if (kind == HoleKind::Removed) {
      // Only base holes count as removed; an added hole later marked Removed was never in the
      // layout.
      built.counts.removed += i < At(holes.baseCount);
      continue;
    }
    CircleRecord hole = holes.at[i];
    if (kind == HoleKind::TieRod) hole.r = built.tieRodDiameter / 2;
    table.push_back(hole);
    built.kinds.push_back(kind);
  }
  // tubeCount now covers every drilled hole of any kind, so it can exceed counts.tubes.
  built.layout.tubeCount = static_cast<int>(built.kinds.size());
  for (const HoleKind kind : built.kinds) {
    built.counts.tubes += kind == HoleKind::Tube;
    built.counts.tieRods += kind == HoleKind::TieRod;
    built.counts.plugged += kind == HoleKind::Plugged;
  }
  built.counts.dummyTubes = static_cast<int>(built.dummyTubes.size());
  // Plugging a tube lowers counts.tubes and adding a hole raises tubeCount. Either of these, a
  // plate or dummy tubes makes the sheet edited and recomputes the compartments; otherwise the
  // base's are reused.
  built.edited = built.counts.tubes != layout.tubeCount || built.layout.tubeCount != layout.tubeCount ||
                 plate != nullptr || !built.dummyTubes.empty();
  built.partitionPlates = base.partitionPlates();
  built.compartments = built.edited ? TubeCompartments(built.layout, built.partitionPlates) : base.compartments();
  built.passTubes = TubesPerPass(built.layout, built.kinds, built.compartments, built.partitionPlates);
  // The legend must have more than kTubeCountLine lines; a shorter legend keeps its text.
  if (built.edited && built.layout.legend.size() > kTubeCountLine) {
    built.layout.legend[kTubeCountLine].text =
        FormatText(summary_texts::kTubes, {FormatNumber(built.counts.tubes, layout.request.decimalSeparator)});
  }
  built.kindLegend = KindLegend(built);
  const SealingStripSpacing strips = rules.SealingStrips();
  // The standard's pair count is always computed. Strips are placed only when asked, and asking
  // for 0 pairs takes the standard's count.
  built.standardSealingStripPairs = StandardSealingStripPairs(built.baffles, layout.request.Pt, strips);
  if (components.sealingStrips) {
    const int pairs = components.sealingStrips->pairs > 0 ? components.sealingStrips->pairs : built.standardSealingStripPairs;
    const std::vector<CircleRecord> drilled(table.begin() + 2, table.end());
    built.sealingStrips = PlaceSealingStrips(built.baffles, drilled, pairs, strips);
  }
  return built;
}

// Holes that are not working tubes are given compartment 0 before the layout's own area
// calculation; kinds and compartments are indexed alike.
std::optional<HeatTransferArea> HeatTransferAreaOf(const BuiltLayout& built) {
  std::vector<int> fluid = built.compartments;
  for (size_t i = 0; i < fluid.size(); ++i) {
    if (built.kinds[i] != HoleKind::Tube) fluid[i] = 0;
  }
  return HeatTransferAreaOf(built.layout, fluid);
}

}  // namespace ruvo
