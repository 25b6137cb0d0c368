// The segmental baffles the tube sheet's parts hang on: where their cuts lie, how many there are and
// their outer diameter. Alternate baffles are cut on opposite sides, so the bundle has two windows
// (above and below the cuts for a horizontal cut, left and right for a vertical one) and the band
// between the cut lines, which every baffle crosses.
#pragma once

#include <cmath>
#include <optional>

#include "base/records.h"
#include "built/tube_sheet_edits.h"

namespace ruvo {

class TubeSheetRules;
struct LayoutResult;

struct Baffles {
  BaffleRequest request;  // as asked, or the default cut when none was
  bool asked = false;     // the engineer gave the baffles (else the default only places the parts)
  double Ds = 0;          // shell inside diameter, mm
  double cutDistance = 0;  // from the shell's centre to each cut line, mm: Ds / 2 - cut % of Ds
  std::optional<double> outerDiameter;  // Ds minus the standard's clearance; none beyond its table
  std::optional<int> count;  // from the tube length and the spacing, when both are known

  bool Vertical() const { return request.orientation == BaffleCutOrientation::Vertical; }
  // The coordinate across the cut lines of a point: y for a horizontal cut, x for a vertical one.
  double Across(double x, double y) const { return Vertical() ? x : y; }
  double Along(double x, double y) const { return Vertical() ? y : x; }
  // A circle of radius r centred at (x, y) lies wholly between the cut lines, so every baffle holds it.
  bool Holds(double x, double y, double r) const { return std::fabs(Across(x, y)) + r <= cutDistance + 1e-9; }
  // The partition plate runs along the cross-flow, which crosses the cut lines: a vertical plate under
  // horizontal cuts, a horizontal one under vertical cuts. Its lane is where the fluid bypasses the tubes.
  bool AlongCrossFlow(const LineRecord& plate) const { return (plate.y1 == plate.y2) == Vertical(); }
  // The two cut lines as chords of the shell: the one on the positive side first.
  LineRecord CutLine(int side) const;
};

// The baffles of `layout`: those of `request`, else the default cut across a horizontal cut line;
// their outer diameter from `rules` (none without them). The number of baffles is the least that keeps every span between the tube sheets at most the
// spacing, with the end spans equal to it: ceil(L / spacing) - 1.
Baffles BafflesOf(const LayoutResult& layout, const std::optional<BaffleRequest>& request, const TubeSheetRules* rules);

}  // namespace ruvo
