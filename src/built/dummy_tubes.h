// Dummy tubes in the pass-partition lanes that run along the cross-flow, where the shell-side fluid
// would bypass the tubes: on each such plate's centre line, at whole or odd half spacings from the
// shell's axes, so they lie symmetric wherever the plates do.
#pragma once

#include <string>
#include <vector>

#include "base/length_unit.h"
#include "base/records.h"
#include "built/baffles.h"
#include "built/base_layout.h"
#include "built/hole_set.h"
#include "built/impingement.h"

namespace ruvo {

// The least ligament (mm) between a dummy tube's hole in a baffle and any other hole: centres at
// least d0 + 2 apart for holes of the tubes' size, the smallest pitch GB 151 allows.
inline constexpr double kDummyTubeLigament = 2;

// What the dummy tubes must keep clear of: the holes as built so far (tie rods of `tieRodRadius`),
// the baffles' windows and the impingement plate (none when null).
struct DummyTubeField {
  const BaseLayout& base;
  const HoleSet& holes;
  const Baffles& baffles;
  const ImpingementPlate* plate = nullptr;
  double tieRodRadius = 0;
};

// A lane along the cross-flow left without a dummy tube, or no such lane at all.
struct EmptyDummyLane {
  bool noLaneAlongFlow = false;  // no plate runs along the cross-flow; else a lane with no room:
  bool horizontal = false;       // its plate's line, y = at when horizontal, else x = at
  double at = 0;                 // mm
  bool verticalCut = false;      // with noLaneAlongFlow: the baffles' cut lines are vertical
};

// Why `lane` holds no dummy tube, for the user, its lengths in `unit` and with `decimalSeparator`
// (in mm the words ruvo-cli and the dummy-tubes check always gave).
std::string EmptyDummyLaneText(const EmptyDummyLane& lane, LengthUnit unit, char decimalSeparator);

struct DummyTubePlacement {
  std::vector<CircleRecord> tubes;  // mm, of the tubes' diameter
  // The lanes along the cross-flow left without a dummy tube (EmptyDummyLaneText says why).
  std::vector<EmptyDummyLane> emptyLanes;
};

// One dummy tube every `pitches` tube pitches along every partition plate parallel to the cross-flow
// (a vertical plate under horizontal baffle cuts, a horizontal one under vertical cuts), between the
// cut lines, inside the limit circle as the walk counts it, outside the impingement plate's zone,
// clear of every other plate by d0 / 2 + bs and keeping kDummyTubeLigament to every hole and every
// other dummy tube; at a spacing's multiples or its odd halves along the plate, whichever fits more.
DummyTubePlacement PlaceDummyTubes(const DummyTubeField& field, int pitches);

}  // namespace ruvo
