// The tube field: a row-by-row walk of the lattice in the quadrant x >= 0, y >= 0, each tube that fits
// recorded with its mirror images.
#pragma once

#include "drawing/view_transform.h"
#include "engine/layout_request.h"
#include "engine/layout_result.h"

namespace ruvo {

struct TubeFieldSetup {
  bool centred = true;  // the engine's working copy after the centred rule
  double Rl = 0;        // effective limit radius, mm
  Pixel origin;         // pixel of the world origin
};

// Walks the field of `request` (clearances already filled in) and appends the tubes to
// result.CircleTable, setting tubeCount, BandCount and InnerBandCount. Draws each tube through `pen`.
// Throws UserError when the field would need more than kMaxTubeRecords records.
void WalkTubeField(const LayoutRequest& request, const TubeFieldSetup& setup, const DiagramPen& pen,
                   LayoutResult& result);

// The number of tube records a limit radius Rl (mm) can hold at the lattice's density, full circle:
// the bound that is checked before the walk starts.
double EstimateTubeRecords(double Rl, int pattern, bool rotated, double Pt);

}  // namespace ruvo
