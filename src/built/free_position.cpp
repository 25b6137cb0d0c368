// The tests of an added hole.
#include "built/free_position.h"

#include <cmath>

#include "built/plane_geometry.h"

namespace ruvo {

AddedHoleFault CheckAddedHole(const BaseLayout& base, const ImpingementPlate* plate,
                              std::span<const CircleRecord> added, double x, double y) {
  const LayoutResult& layout = base.layout();
  const double d0 = layout.request.d0;
  const std::optional<CircleRecord> point = base.NearestLatticePoint(x, y);
  if (!point || std::hypot(point->x - x, point->y - y) > kPositionTolerance) return AddedHoleFault::OffLattice;

  // Neighbours on the lattice lie a pitch apart; nearer than that (less the tolerance) overlaps.
  const double pitch = layout.request.Pt - kPositionTolerance;
  bool taken = false;
  base.index().ForEachNear(x, y, pitch, [&](int) { taken = true; });
  for (const CircleRecord& hole : added) taken = taken || std::hypot(hole.x - x, hole.y - y) < pitch;
  if (taken) return AddedHoleFault::Taken;

  // The walk's own test: strictly inside Rl - d0 / 2.
  if (!(layout.effectiveLimitRadius - d0 / 2 > std::sqrt(x * x + y * y))) return AddedHoleFault::OutsideLimit;
  for (const LineRecord& plateLine : base.plates()) {
    if (DistanceToSegment(plateLine, x, y) < d0 / 2 + layout.bs - kPositionTolerance) return AddedHoleFault::InLane;
  }
  if (plate != nullptr && InImpingementZone(*plate, x, y, d0 / 2 + layout.bs)) return AddedHoleFault::UnderPlate;
  return AddedHoleFault::None;
}

}  // namespace ruvo
