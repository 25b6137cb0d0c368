// What one layout leaves behind: its tables, counts and legend, in millimetres. Any view draws it
// (the window's diagram, a file, a zoomed view) without laying it out again.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "base/records.h"
#include "engine/decorations.h"
#include "engine/layout_request.h"
#include "engine/placed_text.h"

namespace ruvo {

inline constexpr int kLineTableSize = 21;

struct LayoutResult {
  // The request as given; the clearances in effect are `ss` and `bs` below, the row rule `centred`
  // and the column rule `shiftedColumns`.
  LayoutRequest request;

  // 0 the shell, 1 the limit circle, 2 ... tubeCount + 1 the tubes in the order recorded: each tube
  // the walk places, then its images (-x, y), (x, -y), (-x, -y) where it lies off the axes.
  std::vector<CircleRecord> CircleTable;
  // 0 and 1 the horizontal and vertical axis lines, 2 and 3 the baffle lines, the rest zero: the
  // lines of the AutoCAD script.
  std::array<LineRecord, kLineTableSize> LineTable{};
  // The baffle lines (again, as LineTable[2] and [3]), the flow arrow and the captions.
  Decorations decorations;
  int tubeCount = 0;       // tube records, mirror images included
  int centreRowCount = 0;  // the larger count of tubes on the centre column or the centre row
  double LayoutShellDiameter = 0;  // Ds of this layout, mm

  // tubeCount when the walk first took the main lane / the inner lane (8-2 only); 0 if never.
  int BandCount = 0;
  int InnerBandCount = 0;
  // The height of the row right below the main / inner lane where the walk first took it, mm (the
  // lanes below the axis are their images); NaN where it never did. The plates run in these lanes.
  double mainLaneRow = std::numeric_limits<double>::quiet_NaN();
  double innerLaneRow = std::numeric_limits<double>::quiet_NaN();

  int passes = 0;        // number of passes of the arrangement
  bool centred = false;  // a row lies on the horizontal axis (the request's choice where it applies)
  bool shiftedColumns = false;  // the columns were shifted off the vertical axis (where it applies)
  double ss = 0;         // clearances in effect, mm
  double bs = 0;
  double bendRadius = 0;            // smallest bend radius in effect, mm; 0 for straight tubes
  double limitRadius = 0;           // recorded limit circle radius, whole mm
  double limitCorner = 0;           // the limit circle's lower-left corner on both axes, whole mm
  double effectiveLimitRadius = 0;  // limit radius as drawn in the layout's frame, mm
  // The radius that bounds the tube field, mm: effectiveLimitRadius, or Ds/2 - ss itself (exactField)
  // for a request with exactLimit and for a U-tube bundle whose drawn circle reaches beyond Ds/2 - ss.
  // The lanes are placed by effectiveLimitRadius either way.
  double fieldLimitRadius = 0;
  // The field is bounded by Ds/2 - ss, a tube touching it (within kTouchingTolerance) inside; else by
  // the circle as drawn, a tube touching it outside.
  bool exactField = false;
  double scale = 0;                 // pixels per mm in the layout's frame

  // The five legend lines and the band labels, in drawing order; empty for a layout computed for
  // its counts only.
  std::vector<PlacedText> legend;
  std::vector<PlacedText> bandLabels;

  // Tube k (1 ... tubeCount) is CircleTable[k + 1].
  const CircleRecord& Tube(int k) const { return CircleTable[static_cast<size_t>(k) + 1]; }
  const CircleRecord& Shell() const { return CircleTable[0]; }
  const CircleRecord& LimitCircle() const { return CircleTable[1]; }
  const LineRecord& HorizontalAxis() const { return LineTable[0]; }
  const LineRecord& VerticalAxis() const { return LineTable[1]; }
};

// Whether `a` and `b` hold as many tubes with the same centres, in the same order (their radii and
// everything else aside): what an edit that only changes the kinds of holes leaves.
inline bool SameCentres(const LayoutResult& a, const LayoutResult& b) {
  if (a.tubeCount != b.tubeCount) return false;
  for (int k = 1; k <= a.tubeCount; ++k) {
    if (a.Tube(k).x != b.Tube(k).x || a.Tube(k).y != b.Tube(k).y) return false;
  }
  return true;
}

}  // namespace ruvo
