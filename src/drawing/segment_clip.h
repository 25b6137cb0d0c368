// Cutting a line segment to a rectangle, so a drawing keeps within its sheet.
#pragma once

#include <optional>

#include "base/records.h"

namespace ruvo {

// The part of `line` inside the rectangle [left, right] x [bottom, top] (y up), or nothing when no
// part of it is; a segment wholly inside comes back unchanged.
std::optional<LineRecord> ClipToBox(const LineRecord& line, double left, double bottom, double right, double top);

}  // namespace ruvo
