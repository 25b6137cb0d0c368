// A target tube count: tubes taken away from the outer edge until the count the thermal design asks
// for remains.
#pragma once

#include "built/base_layout.h"
#include "built/hole_set.h"

namespace ruvo {

// Removes free tubes of the base layout, outermost first, until `goal` holes of kind tube remain
// (pinned and added ones counted). Groups of mirror images go together: first groups symmetric about
// both axes (the centre tube aside), then groups symmetric about the vertical axis, then single
// tubes, each only where it does not overshoot. A U-tube bundle loses whole U-tubes only: after the
// groups about both axes, the two legs of one U-tube (mirror images across the horizontal axis), so
// an odd goal leaves one tube more. Among the groups of the outermost ring (a pitch
// deep) the one whose compartments hold the most tubes goes first, so the passes stay even. Returns
// the tubes of kind tube left: `goal`, or the nearest above it that the free tubes allowed.
int RemoveToTarget(const BaseLayout& base, HoleSet& holes, int goal);

}  // namespace ruvo
