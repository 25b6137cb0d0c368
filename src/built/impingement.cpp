// Placing the impingement plate, the tubes it clears, and whether a nozzle's stream needs one.
#include "built/impingement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/messages.h"
#include "base/user_error.h"

namespace ruvo {
namespace {

// Height of the shell's inside wall (radius R) above the centre line at a distance x from the
// nozzle's axis; 0 beyond the shell.
double ShellAt(double R, double x) { return x < R ? std::sqrt(R * R - x * x) : 0; }

}  // namespace

double ImpingementPlate::NozzleArea() const { return std::numbers::pi * nozzle.nozzle * nozzle.nozzle / 4; }

double ImpingementPlate::EscapeArea() const { return std::numbers::pi * nozzle.nozzle * gap; }

ImpingementPlate PlaceImpingementPlate(double Ds, const ImpingementRequest& nozzle, const TubeSheetRules& rules) {
  const double D = nozzle.nozzle;
  if (!std::isfinite(D) || !(D > 0)) throw UserError(messages::kNozzleNotPositive);
  const double OD = nozzle.outsideDiameter.value_or(D);
  if (!std::isfinite(OD) || OD < D) throw UserError(messages::kNozzleOutsideBelowBore);
  const double R = Ds / 2;
  ImpingementPlate plate;
  plate.nozzle = nozzle;
  plate.outside = OD;
  plate.side = OD + rules.ImpingementPlateMargin();
  // The shell comes nearest the plate where the nozzle's outside wall meets it; the escape area is the
  // bore's circumference times the gap at the bore's edge, the nozzle's area at a gap of D / 4. The
  // face lies low enough for both.
  const double shellAtOutside = OD < Ds ? ShellAt(R, OD / 2) : 0;
  const double shellAtBore = ShellAt(R, D / 2);
  const double face = std::min(shellAtOutside - rules.ImpingementSetBackFraction() * OD, shellAtBore - D / 4);
  plate.setBack = shellAtOutside - face;
  plate.gap = shellAtBore - face;
  const double half = plate.side / 2;
  // The plate must lie within the shell on the nozzle's side of the centre.
  if (!(OD < Ds) || !(face - kImpingementPlateThickness > 0) || !(half * half + face * face < R * R)) {
    throw UserError(messages::kImpingementPlateDoesNotFit);
  }
  plate.left = -half;
  plate.right = half;
  if (nozzle.side == NozzleSide::Top) {
    plate.top = face;
    plate.bottom = face - kImpingementPlateThickness;
  } else {
    plate.bottom = -face;
    plate.top = -(face - kImpingementPlateThickness);
  }
  return plate;
}

bool ImpingementPlateNeeded(const InletStream& inlet, const TubeSheetRules& rules) {
  const std::optional<double> limit = rules.ImpingementNeededAbove(inlet.fluid);
  if (!limit) return true;
  return inlet.rhoV2.has_value() && *inlet.rhoV2 > *limit;
}

void ImpingementPlateOutline(const ImpingementPlate& p, LineRecord (&outline)[4]) {
  outline[0] = {p.left, p.top, p.right, p.top};
  outline[1] = {p.right, p.top, p.right, p.bottom};
  outline[2] = {p.right, p.bottom, p.left, p.bottom};
  outline[3] = {p.left, p.bottom, p.left, p.top};
}

bool InImpingementZone(const ImpingementPlate& plate, double x, double y, double clearance) {
  const double dx = std::max(std::fabs(x) - plate.right, 0.0);
  // The zone runs from the plate's far face out to the shell.
  const double dy = plate.nozzle.side == NozzleSide::Top ? std::max(plate.bottom - y, 0.0)
                                                         : std::max(y - plate.top, 0.0);
  return dx * dx + dy * dy < clearance * clearance;
}

}  // namespace ruvo
