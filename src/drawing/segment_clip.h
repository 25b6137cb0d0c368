// Cutting a line segment to a rectangle, so a drawing keeps within its sheet, or a view draws only
// what it shows: the one clipper of every drawing.
#pragma once

#include <optional>

#include "base/records.h"

namespace ruvo {

// The part of `line` inside the rectangle [xMin, xMax] x [yMin, yMax], or nothing when no part of it
// is; a segment wholly inside comes back unchanged, and a cut end lies exactly on its edge. Units and
// the direction of y are the caller's: mm with y up, or a device's pixels with y down.
std::optional<LineRecord> ClipToBox(const LineRecord& line, double xMin, double yMin, double xMax, double yMax);

}  // namespace ruvo
