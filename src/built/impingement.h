// The impingement plate under an inlet nozzle: its size and place in the shell, the zone it clears of
// tubes, and whether the nozzle's stream needs one.
#pragma once

#include "base/records.h"
#include "built/tube_sheet_edits.h"
#include "built/tube_sheet_rules.h"

namespace ruvo {

inline constexpr double kImpingementPlateThickness = 6;  // mm as drawn (GB 151: at least 4.5 of carbon steel)

// The plate as seen in the tube sheet's plane: a strip across the nozzle's axis, mm.
struct ImpingementPlate {
  ImpingementRequest nozzle;
  double outside = 0;  // the nozzle's outside diameter the plate is sized from: as given, else the bore
  double side = 0;     // that diameter plus the standard's margin, mm
  double left = 0;     // the strip, mm (origin at the shell centre, y up)
  double right = 0;
  double bottom = 0;
  double top = 0;
  // From the plate's outer face (toward the nozzle) to the shell's inside wall where the nozzle's
  // outside wall meets it, the nearest the shell comes to the plate under the nozzle, mm.
  double setBack = 0;
  // Height of the escape gap: from the plate's outer face to the shell at the nozzle's bore edge, mm.
  double gap = 0;

  // The outside diameter was not given: the bore stands for it.
  bool OutsideTakenAsBore() const { return !nozzle.outsideDiameter.has_value(); }
  // The nozzle's flow area and the escape area around the plate (the bore's circumference times the
  // gap), mm².
  double NozzleArea() const;
  double EscapeArea() const;
};

// The plate for a shell of diameter Ds (mm): side the nozzle's outside diameter OD + the rules'
// margin (GB 151: 50 mm), its outer face at least the rules' fraction of OD (a quarter) from the shell
// under the nozzle and far enough from the shell at the bore's edge that the escape area is at least
// the nozzle's. Throws UserError when the nozzle is not a positive size, its outside diameter is
// smaller than the bore, or the plate does not fit in the shell.
ImpingementPlate PlaceImpingementPlate(double Ds, const ImpingementRequest& nozzle, const TubeSheetRules& rules);

// Whether the stream `inlet` needs an impingement plate by the rules' limits of rho v2: a saturated
// vapour, gas or two-phase mixture always; another fluid when its rho v2 is known and above the limit.
bool ImpingementPlateNeeded(const InletStream& inlet, const TubeSheetRules& rules);

// The plate's outline: four lines, mm.
void ImpingementPlateOutline(const ImpingementPlate& plate, LineRecord (&outline)[4]);

// A tube centred at (x, y) lies within `clearance` (mm, the tube's radius plus bs) of the plate or of
// the space between the plate and the shell.
bool InImpingementZone(const ImpingementPlate& plate, double x, double y, double clearance);

}  // namespace ruvo
