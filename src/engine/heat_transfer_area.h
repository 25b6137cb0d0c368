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

// The outside length of tube k (1 ... tubeCount) in mm: the straight length L of the request for every
// tube of a straight bundle; for each leg of a U-tube bundle L + π·R/2, R being the leg's distance from
// the horizontal axis (its U-tube's bend radius), so that both legs add up to the developed length
// 2·L + π·R and each pass gets the legs it holds. The one place a bundle whose tubes differ in length
// gives its own.
double OutsideTubeLength(const LayoutResult& result, int k);

// The area of `result` with the compartment of every tube (TubeCompartments); a compartment of 0 marks
// a hole that carries no fluid (a tie rod or a plugged tube of a tube sheet as built), left out. None
// when the request gives no tube length.
std::optional<HeatTransferArea> HeatTransferAreaOf(const LayoutResult& result, const std::vector<int>& compartments);

// "223.84": square metres to two decimals with `decimalSeparator`, as the window and the legend show them.
std::string AreaText(double squareMetres, char decimalSeparator);

}  // namespace ruvo
