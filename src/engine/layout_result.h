// What one layout leaves behind: its tables, counts and legend. The window keeps the last one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/records.h"

namespace ruvo {

inline constexpr int kLineTableSize = 21;

struct LayoutResult {
  // 0 the shell, 1 the limit circle, 2 ... tubeCount + 1 the tubes in the order recorded; the table
  // grows with the layout, so every tube that fits is recorded.
  std::vector<CircleRecord> CircleTable;
  // 0 and 1 the horizontal and vertical axis lines, 2 and 3 the baffle lines, the rest zero.
  std::array<LineRecord, kLineTableSize> LineTable{};
  int tubeCount = 0;       // tube records, mirror images included
  int centreRowCount = 0;  // the larger count of tubes on the centre column or the centre row
  double LayoutShellDiameter = 0;  // Ds of this layout, mm

  // tubeCount when the walk first took the main lane / the inner lane (8-2 only); 0 if never.
  int BandCount = 0;
  int InnerBandCount = 0;

  int passes = 0;       // number of passes of the arrangement
  double ss = 0;        // clearances in effect, mm
  double bs = 0;
  double limitRadius = 0;           // recorded limit circle radius, whole mm
  double effectiveLimitRadius = 0;  // limit radius as drawn on the surface, mm
  double scale = 0;                 // pixels per mm

  std::vector<std::string> legend;      // the five legend lines as drawn
  std::vector<std::string> bandLabels;  // band labels in drawing order

  // Tube k (1 ... tubeCount) is CircleTable[k + 1].
  const CircleRecord& Tube(int k) const { return CircleTable[static_cast<size_t>(k) + 1]; }
};

}  // namespace ruvo
