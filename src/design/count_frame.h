// The frame a design count is laid out in: the window's diagram, or one pixel per millimetre for
// comparison with published exact counts.
#pragma once

#include "geometry/frame.h"
#include "engine/layout.h"

namespace ruvo::design {

enum class CountMode {
  Window,  // the 740 x 688 diagram: the count the window shows
  // A frame of one pixel per mm, whose effective limit radius (and so its lanes) is the whole-mm
  // limit radius, and a field bounded by the exact limit circle, touching tubes included.
  Exact,
};

// The frame of a shell of diameter Ds (mm) in `mode`. The exact frame is (Ds + 89) x (Ds + 109)
// pixels, whose drawing area after the diagram's margins is Ds x Ds pixels. Throws UserError when the
// exact mode is given a Ds that is not a whole number of mm from 1 to 4200.
Frame CountFrame(CountMode mode, double Ds);

// `request` laid out for its counts in `mode`: in CountFrame, against the exact limit circle in the
// exact mode. Throws as CountFrame and LayoutTubes.
LayoutResult LayOutForCount(LayoutRequest request, CountMode mode);

}  // namespace ruvo::design
