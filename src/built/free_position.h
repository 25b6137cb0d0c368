// Where a hole may be added to a laid-out tube sheet: a free position of the layout's lattice.
#pragma once

#include <span>

#include "base/records.h"
#include "built/base_layout.h"
#include "built/impingement.h"

namespace ruvo {

enum class AddedHoleFault {
  None,
  OffLattice,    // not a point of the layout's lattice
  Taken,         // a hole of the layout is there, or another lies nearer than a pitch
  OutsideLimit,  // not inside the limit circle as the layout counts it
  InLane,        // nearer a partition plate than d0 / 2 + bs
  UnderPlate,    // in the impingement plate's zone
};

// Whether a hole may be added at (x, y) mm of `base`, beside the holes `added` already (mm): all of
// them, or at least those within a pitch of (x, y); with the impingement plate `plate` (none when null).
AddedHoleFault CheckAddedHole(const BaseLayout& base, const ImpingementPlate* plate,
                              std::span<const CircleRecord> added, double x, double y);

}  // namespace ruvo
