// The release sheet's legend: an entry for every kind of hole and part the drawing has, its symbol
// drawn as the drawing draws that kind, its name and its call-out ("469-Ø25.25 +0.15/0", "6-M16 深 24");
// and the labels of the drawing's lines (the baffle cuts, the U-bend lane).
#pragma once

#include <string>
#include <vector>

#include "built/built_layout.h"
#include "export/release_sheet.h"

namespace ruvo {

enum class LegendSymbol { TubeHole, TieRodHole, Plugged, DummyTube, Removed, SealingStrips, Impingement };

struct LegendEntry {
  LegendSymbol symbol = LegendSymbol::TubeHole;
  std::string name;     // "换热管孔", ...
  std::string callOut;  // what a shop reads of it: count, size, whether it is drilled
};

// The entries of `built`'s drawing, in the order above, each only where the drawing has that kind
// (tube holes always). A removed hole has no symbol: it is not drawn.
// Lengths in `unit` (a tie rod's thread keeps its metric name).
std::vector<LegendEntry> LegendOf(const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);

// Draws `symbol` centred in `cell` (mm of paper) into the sheet's symbols, on the layer the layout
// draws its kind on and, for holes, as large as a hole of the drawing but no larger than the cell.
void DrawLegendSymbol(ReleaseSheet& sheet, const BuiltLayout& built, LegendSymbol symbol, const PaperBox& cell);

// "折流板缺口" beside each baffle cut line and "R…" beside the U-bend lane, outside the shell at the
// lines' right ends.
void AddLineLabels(ReleaseSheet& sheet, const BuiltLayout& built);

}  // namespace ruvo
