// The impingement plate under an inlet nozzle: its place in the shell and the zone it clears of tubes.
#pragma once

#include "base/records.h"
#include "built/tube_sheet_edits.h"

namespace ruvo {

inline constexpr double kImpingementPlateThickness = 6;  // mm as drawn (GB 151: at least 4.5 of carbon steel)

// The plate as seen in the tube sheet's plane: a strip across the nozzle's axis, mm.
struct ImpingementPlate {
  ImpingementRequest nozzle;
  double side = 0;  // the nozzle's bore plus the standard's margin, mm
  double left = 0;  // the strip, mm (origin at the shell centre, y up)
  double right = 0;
  double bottom = 0;
  double top = 0;
  // Height of the escape gap: from the plate's face toward the nozzle to the shell at the nozzle's
  // bore edge, where the shell comes nearest the plate, mm.
  double gap = 0;

  // The nozzle's flow area and the escape area around the plate (the nozzle's circumference times the
  // gap), mm².
  double NozzleArea() const;
  double EscapeArea() const;
};

// The plate for a shell of diameter Ds (mm): side nozzle + `margin` (GB 151: 50 mm), set back from the
// shell so that the escape area equals the nozzle's area (a gap of a quarter of the bore). Throws
// UserError when the nozzle is not a positive size or the plate does not fit in the shell.
ImpingementPlate PlaceImpingementPlate(double Ds, const ImpingementRequest& nozzle, double margin);

// The plate's outline: four lines, mm.
void ImpingementPlateOutline(const ImpingementPlate& plate, LineRecord (&outline)[4]);

// A tube centred at (x, y) lies within `clearance` (mm, the tube's radius plus bs) of the plate or of
// the space between the plate and the shell.
bool InImpingementZone(const ImpingementPlate& plate, double x, double y, double clearance);

}  // namespace ruvo
