// The bend lane of a U-tube bundle on the sheet: where no hole may lie, so the bends fit.
#pragma once

#include "base/length_unit.h"
#include "drawing/sheet.h"

namespace ruvo {

namespace sheet_layer {
inline constexpr std::string_view kBendLane = "U-BEND";
}  // namespace sheet_layer

// For a U-tube layout, adds the layer U-BEND and on it the two edges of the bend lane: the chords of
// the limit circle at the bend radius above and below the horizontal axis, and a note of the radius
// at the right end of the upper one: "R27" in whole mm, in inches "R1.0625". Nothing for straight tubes.
void AddBendLane(const LayoutResult& result, Sheet& sheet, LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo
