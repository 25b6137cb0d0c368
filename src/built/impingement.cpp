// Placing the impingement plate and the tubes it clears.
#include "built/impingement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/messages.h"
#include "base/user_error.h"

namespace ruvo {

double ImpingementPlate::NozzleArea() const { return std::numbers::pi * nozzle.nozzle * nozzle.nozzle / 4; }

double ImpingementPlate::EscapeArea() const { return std::numbers::pi * nozzle.nozzle * gap; }

ImpingementPlate PlaceImpingementPlate(double Ds, const ImpingementRequest& nozzle, double margin) {
  const double D = nozzle.nozzle;
  if (!std::isfinite(D) || !(D > 0)) throw UserError(messages::kNozzleNotPositive);
  const double R = Ds / 2;
  ImpingementPlate plate;
  plate.nozzle = nozzle;
  plate.side = D + margin;
  plate.gap = D / 4;  // pi D gap = pi D² / 4
  // The shell at the bore's edge, then the gap below it: the plate's face toward the nozzle.
  const double shellAtBore = D < Ds ? std::sqrt(R * R - D * D / 4) : 0;
  const double face = shellAtBore - plate.gap;
  const double half = plate.side / 2;
  // The plate must lie within the shell on the nozzle's side of the centre.
  if (!(face - kImpingementPlateThickness > 0) || !(half * half + face * face < R * R)) {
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
