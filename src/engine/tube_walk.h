// The tube field: a row-by-row walk of the lattice in the quadrant x >= 0, y >= 0, each tube that fits
// recorded with its mirror images.
#pragma once

#include "engine/layout_result.h"
#include "geometry/view_transform.h"

namespace ruvo {

// Walks the field of result.request with the clearances result.ss / bs, the row rule result.centred,
// the column rule result.shiftedColumns and the effective limit radius result.effectiveLimitRadius,
// and appends the tubes to result.CircleTable, setting tubeCount, centreRowCount, BandCount and InnerBandCount. `view` is the layout's view and
// `origin` the pixel of the world origin: the walk forms the pixels its tubes would be drawn at
// wherever they could leave the int range. Throws UserError when the field would need more than
// kMaxTubeRecords records, PixelRangeError for a pixel beyond int.
void WalkTubeField(const ViewTransform& view, Pixel origin, LayoutResult& result);

// The number of tube records a limit radius Rl (mm) can hold at the lattice's density, full circle:
// the bound that is checked before the walk starts.
double EstimateTubeRecords(double Rl, int pattern, bool rotated, double Pt);

}  // namespace ruvo
