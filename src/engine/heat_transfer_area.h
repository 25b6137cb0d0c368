// The outside heat-transfer area of a layout: the tubes' outer surfaces over their lengths, in all and
// per pass, for the legend of the layout view, the drawings' data table and the JSON summary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout_result.h"

namespace ruvo {

struct HeatTransferArea {
  double tubeLength = 0;        // mm, as requested
  double total = 0;             // m²: π · d0 · (sum of the tubes' outside lengths)
  std::vector<double> perPass;  // m², per compartment in reading order (as PassBalance::tubes)
};

// The length of tube k (1 ... tubeCount) that counts for the heat-transfer area, mm: the straight
// length L of the request, for every tube of a straight bundle and for each leg of a U-tube bundle.
// GB 151's heat-transfer area (计算换热面积) counts a U-tube's straight legs between the tube sheets
// only, not its bend; the developed length 2·L + π·R, which the bending shop orders, is the bend
// schedule's (DevelopedLength). The one place a bundle whose tubes differ in length gives its own.
double OutsideTubeLength(const LayoutResult& result, int k);

// The area of `result` with the compartment of every tube (TubeCompartments); a compartment of 0 marks
// a hole that carries no fluid (a tie rod or a plugged tube of a tube sheet as built), left out. None
// when the request gives no tube length.
std::optional<HeatTransferArea> HeatTransferAreaOf(const LayoutResult& result, const std::vector<int>& compartments);

// "223.84": square metres to two decimals with `decimalSeparator`, as the window and the legend show them.
std::string AreaText(double squareMetres, char decimalSeparator);

}  // namespace ruvo
