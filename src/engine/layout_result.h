// What one layout leaves behind: its tables, counts and legend, in millimetres. Any view draws it
// (the window's diagram, a file, a zoomed view) without laying it out again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/records.h"
#include "engine/layout_request.h"

namespace ruvo {

inline constexpr int kLineTableSize = 21;

// A text of the diagram: placed by a world point (mm) plus a pixel offset, so every scale puts it
// beside the same feature. Its top-left corner lies at (px + dx, py - dy).
struct PlacedText {
  std::string text;
  double x = 0;  // anchor, mm
  double y = 0;
  int dx = 0;    // pixels
  int dy = 0;    // pixels; positive lifts the text
  bool operator==(const PlacedText&) const = default;
};

struct LayoutResult {
  // The request as given; the clearances in effect are `ss` and `bs` below, the row rule `centred`.
  LayoutRequest request;

  // 0 the shell, 1 the limit circle, 2 ... tubeCount + 1 the tubes in the order recorded: each tube
  // the walk places, then its images (-x, y), (x, -y), (-x, -y) where it lies off the axes.
  std::vector<CircleRecord> CircleTable;
  // 0 and 1 the horizontal and vertical axis lines, 2 and 3 the baffle lines, the rest zero.
  std::array<LineRecord, kLineTableSize> LineTable{};
  int tubeCount = 0;       // tube records, mirror images included
  int centreRowCount = 0;  // the larger count of tubes on the centre column or the centre row
  double LayoutShellDiameter = 0;  // Ds of this layout, mm

  // tubeCount when the walk first took the main lane / the inner lane (8-2 only); 0 if never.
  int BandCount = 0;
  int InnerBandCount = 0;

  int passes = 0;        // number of passes of the arrangement
  bool centred = false;  // a row lies on the horizontal axis (the request's choice where it applies)
  double ss = 0;         // clearances in effect, mm
  double bs = 0;
  double bendRadius = 0;            // smallest bend radius in effect, mm; 0 for straight tubes
  double limitRadius = 0;           // recorded limit circle radius, whole mm
  double limitCorner = 0;           // the limit circle's lower-left corner on both axes, whole mm
  double effectiveLimitRadius = 0;  // limit radius as drawn in the layout's frame, mm
  double scale = 0;                 // pixels per mm in the layout's frame

  // The five legend lines and the band labels, in drawing order; empty for a layout computed for
  // its counts only.
  std::vector<PlacedText> legend;
  std::vector<PlacedText> bandLabels;

  // Tube k (1 ... tubeCount) is CircleTable[k + 1].
  const CircleRecord& Tube(int k) const { return CircleTable[static_cast<size_t>(k) + 1]; }
};

}  // namespace ruvo
