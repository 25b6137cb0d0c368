// Counting the bundle's figures.
#include "built/bundle_figures.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ruvo {
namespace {

// Rows are told apart to a micrometre: the walk puts a row's centres at one exact coordinate.
long long RowKey(double across) { return std::llround(across * 1000); }

}  // namespace

// Makes two passes over the holes, and each pass counts only kinds Tube and Plugged. The first
// pass sorts every tube into a window or the cross-flow band and gathers distinct rows as rounded
// keys in sets. The second pass measures, for each plate along the cross-flow, the gap between the
// nearest tube rows either side.
BundleFigures BundleFiguresOf(const BuiltLayout& built) {
  const Baffles& baffles = built.baffles;
  const LayoutResult& layout = built.layout;
  const double d0 = layout.request.d0;
  const double c = baffles.cutDistance;
  BundleFigures figures;
  std::set<long long> between, above, below;
  double outer = 0;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const HoleKind kind = built.Kind(k);
    if (kind != HoleKind::Tube && kind != HoleKind::Plugged) continue;
    const CircleRecord& h = layout.Tube(k);
    ++figures.tubes;
    // outer is the largest centre distance from the shell centre. For example, outer 200 and d0 25
    // give a bundleDiameter of 2 * 200 + 25 = 425.
    outer = std::max(outer, std::hypot(h.x, h.y));
    const double across = baffles.Across(h.x, h.y);
    // Across is signed, so a centre exactly on a cut line (across == ±c) falls to the else branch
    // and counts as between the cuts.
    if (across > c) {
      ++figures.windows[0].tubes;
      above.insert(RowKey(across));
    } else if (across < -c) {
      ++figures.windows[1].tubes;
      below.insert(RowKey(across));
    } else {
      ++figures.tubesBetweenCuts;
      between.insert(RowKey(across));
    }
  }
  figures.windows[0].rows = static_cast<int>(above.size());
  figures.windows[1].rows = static_cast<int>(below.size());
  figures.rowsBetweenCuts = static_cast<int>(between.size());
  // With no tubes, the fraction and bundleDiameter stay 0, so shellBundleGap becomes Ds / 2.
  if (figures.tubes > 0) {
    figures.crossFlowFraction = static_cast<double>(figures.tubesBetweenCuts) / figures.tubes;
    figures.bundleDiameter = 2 * outer + d0;
  }
  figures.shellBundleGap = (baffles.Ds - figures.bundleDiameter) / 2;
  if (baffles.outerDiameter) figures.baffleShellGap = (baffles.Ds - *baffles.outerDiameter) / 2;

  for (const LineRecord& plate : built.partitionPlates.lines) {
    if (!baffles.AlongCrossFlow(plate)) continue;
    const bool horizontal = plate.y1 == plate.y2;
    const double at = horizontal ? plate.y1 : plate.x1;
    const double from = std::min(horizontal ? plate.x1 : plate.y1, horizontal ? plate.x2 : plate.y2);
    const double to = std::max(horizontal ? plate.x1 : plate.y1, horizontal ? plate.x2 : plate.y2);
    // The nearest tube centres either side of the plate, among the tubes between the cuts beside it.
    double low = -INFINITY, high = INFINITY;
    for (int k = 1; k <= layout.tubeCount; ++k) {
      const HoleKind kind = built.Kind(k);
      if (kind != HoleKind::Tube && kind != HoleKind::Plugged) continue;
      const CircleRecord& h = layout.Tube(k);
      const double along = horizontal ? h.x : h.y, across = horizontal ? h.y : h.x;
      // A tube counts only if its along-coordinate lies within the plate's extent and it is
      // between the cuts. A centre exactly on the plate line (across == at) counts on neither
      // side.
      if (along < from || along > to || std::fabs(baffles.Across(h.x, h.y)) > c) continue;
      if (across < at) low = std::max(low, across);
      if (across > at) high = std::min(high, across);
    }
    if (!std::isfinite(low) || !std::isfinite(high)) continue;
    // A lane cut into pieces by the plates across it is one lane: its narrowest piece.
    const double width = high - low - d0;
    // Plates whose centre lines agree within 1e-6 mm are one lane, so only its narrowest width is
    // kept.
    const auto same = std::find_if(figures.passLanes.begin(), figures.passLanes.end(),
                                   [&](const PassLaneBypass& lane) { return std::fabs(lane.at - at) < 1e-6; });
    if (same == figures.passLanes.end()) {
      // Adding 0.0 turns a -0 into 0.
      figures.passLanes.push_back({at + 0.0, width});
    } else {
      same->width = std::min(same->width, width);
    }
  }
  // Both strips of each pair are stored, so the pair count is half the list. When none were
  // placed, the standard's number stands in.
  figures.sealingStripPairs = static_cast<int>(built.sealingStrips.size()) / 2;
  if (figures.sealingStripPairs == 0) figures.sealingStripPairs = built.standardSealingStripPairs;
  return figures;
}

}  // namespace ruvo
