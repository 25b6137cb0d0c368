// The parameters of one layout, as the window or the CLI reads them from their inputs.
#pragma once

#include "engine/pass_code.h"

namespace ruvo {

// mm: a tube whose surface reaches this little beyond the exact limit circle still touches it.
inline constexpr double kTouchingTolerance = 1e-9;

struct LayoutRequest {
  // 1 = fixed tubesheet; every other value = floating head.
  int headType = 0;
  double Ds = 800;  // shell inner diameter, mm
  double Pt = 32;   // tube pitch, mm
  double d0 = 25;   // tube outer diameter, mm
  // Shell-to-limit-circle clearance (difference of radii), mm. Unset below 1e-30: the layout then
  // takes the GB 151 value, which its result holds.
  double ss = 0;
  // The shell-to-limit-circle clearance of a rule set other than GB 151 (TEMA), mm, as the caller reads
  // it from that set's values: what `ss` takes when unset. Unset below 1e-30: GB 151's rule
  // (StandardShellClearance).
  double standardShellClearance = 0;
  // Tube-surface-to-partition clearance, mm; unset as `ss`.
  double bs = 0;
  // Signed fraction of the limit radius that shifts the outer column lane of the 12-pass arrangement.
  double partitionOffset = 0;
  PassCode passCode = 1;
  int pattern = 0;  // 0 = equilateral triangle, any other value = square
  bool rotated = false;
  // A tube row lies on the horizontal axis; the layout clears it for the arrangements that have no
  // such row (its result says which applied).
  bool centred = true;
  // Bound the tube field by the true limit circle Ds/2 - ss (a tube touching it, within
  // kTouchingTolerance, is inside) instead of the circle as drawn; the lanes stay where they are.
  bool exactLimit = false;
  // Every tube moves along the horizontal axis by half the column step, so that the rows leave the
  // vertical axis and the field stays mirror-symmetric about it; the layout ignores it where a plate
  // runs on the vertical axis (its result says which applied).
  bool shiftColumns = false;
  // Straight length of a tube, mm, for the heat-transfer area; 0: not given. No effect on the layout.
  double tubeLength = 0;
  // A U-tube bundle: every tube joins a hole above the horizontal axis with its mirror image below it,
  // so no tube centre lies closer to the axis than the bend radius. Only for the arrangements with a
  // plate on the horizontal axis (UTubesAllowed); the layout refuses the others.
  bool uTube = false;
  // The smallest (innermost) bend radius of a U-tube, mm; unset below 1e-30: standardBendRadius.
  double bendRadius = 0;
  // The standard's smallest bend radius for these tubes, mm, as the caller reads it from the GB 151
  // values (the engine keeps no table of them): where a U-tube bundle bends its innermost tubes when
  // `bendRadius` is unset. Unset below 1e-30: 2·d0, the standard's rule outside its table.
  double standardBendRadius = 0;
  // Decimal separator of the legend's numbers (the user's, in the window).
  char decimalSeparator = '.';

  // Two requests lay out alike when every field is equal.
  bool operator==(const LayoutRequest&) const = default;
};

}  // namespace ruvo
