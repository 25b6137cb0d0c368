// One segmental baffle of the tube sheet as built, as the shop cuts and drills it: its outline (the
// circle of its outer diameter less the window beyond one cut line), the holes of the tubes, plugged
// tubes, tie rods and dummy tubes it holds, and the notches of the sealing strips in its edge.
//
// The baffle is the one cut on the positive side: the window lies above the upper cut line for a
// horizontal cut, right of the right one for a vertical cut; the next baffle is cut on the other side
// (the cuts alternate). Coordinates are the tube sheet's (mm, origin at the shell centre, y up), so a
// hole of the baffle has the centre of its hole in the tube sheet.
//
// Which holes a baffle has: every hole whose circle reaches onto the plate, that is whose centre lies
// less than its radius beyond the cut line. A hole the cut line crosses is drilled all the same and
// marked partial: baffles are drilled in a stack as whole discs and cut afterwards, so its centre is
// where the drill goes, and the plate keeps the part of it on its side (drawn as that arc). A hole
// wholly in the window is not drilled: no tube of that position passes through this baffle.
#pragma once

#include <vector>

#include "base/records.h"
#include "built/built_layout.h"
#include "built/hole_kind.h"
#include "built/sealing_strips.h"
#include "built/tube_sheet_rules.h"
#include "geometry/view_transform.h"

namespace ruvo {

struct BaffleHole {
  HoleKind kind = HoleKind::Tube;  // Tube, Plugged, TieRod or DummyTube
  int pass = 0;                    // the tube sheet's compartment of a tube or plugged tube; else 0
  bool partial = false;            // the cut line crosses it
  // The hole as drilled: nominal diameter and tolerance, mm (a tie rod's hole has no tolerance).
  HoleSize size;
};

struct BafflePlate {
  Baffles baffles;             // the cut, its orientation and spacing, as the tube sheet has them
  double Ds = 0;               // shell inside diameter, mm
  double outerDiameter = 0;    // mm: the standard's, else Ds
  bool outerDiameterFromTable = false;  // false: the standard's table has none for Ds
  double cutAt = 0;            // the cut line's coordinate across the cuts, mm (positive; window beyond)
  // The tubes' unsupported span the baffle holes were sized for, mm: the baffle spacing when it was
  // given, else none, and the holes take the first rule (spanAssumed).
  double span = 0;
  bool spanAssumed = false;
  double spanAtMost = 0;       // the rule's limit, mm
  HoleSize tubeHole;           // d0 plus the rule's clearance, with its tolerance
  double tieRodHole = 0;       // mm: the rod's diameter plus the rule's clearance
  // The holes in rows from the top (a row is one y), each row left to right; circles[i] is hole i's
  // centre and radius as drilled (mm).
  std::vector<BaffleHole> holes;
  std::vector<CircleRecord> circles;
  // The notches of the sealing strips in the plate's edge: each strip's section from the outermost
  // hole across its width (else the limit circle) out to the edge (mm).
  std::vector<SealingStrip> notches;

  bool Vertical() const { return baffles.Vertical(); }
  double OuterRadius() const { return outerDiameter / 2; }
  // The plate's outline as one closed polyline (mm): the arc of the outer diameter on the plate's
  // side, turning into each notch where it meets one, then the straight cut line. The arc is drawn in
  // chords whose sagitta is at most kOutlineSagitta.
  std::vector<WorldPoint> Outline() const;
  // The part of hole i on the plate's side of the cut line as an open polyline (mm): the whole
  // circle of a hole that is not partial, closed on itself.
  std::vector<WorldPoint> HoleArc(size_t i) const;
  // The other cut line, where the next baffle is cut: a chord of the outer diameter (mm).
  LineRecord NextCutLine() const;
};

inline constexpr double kOutlineSagitta = 0.01;  // mm: well below a drawing's line width

// The baffle of `built` (its baffles: those asked for, else the default cut) with hole sizes by
// `rules`. Without `rules`, by the values this process reads of the rule set `built` was built by:
// throws standards::StandardsDataError when a data file is malformed.
BafflePlate BafflePlateOf(const BuiltLayout& built, const TubeSheetRules& rules);
BafflePlate BafflePlateOf(const BuiltLayout& built);

}  // namespace ruvo
