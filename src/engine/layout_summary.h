// The last phase of a layout: the centre-row count, the five legend lines and the band labels.
#pragma once

#include <string>

#include "base/length_unit.h"
#include "engine/layout.h"
#include "engine/layout_result.h"
#include "geometry/view_transform.h"

namespace ruvo {

// The larger of the tube counts in the vertical strip from the axis to the first tube's column and in
// the horizontal strip from the axis to the first tube's row, each widened by 0.1 mm. With shifted
// columns the vertical strip is the column nearest the axis, on its right.
int CountCentreRow(const LayoutResult& result);

// Places the legend below the lower left of the shell and the band labels beside its right side:
// result.legend and result.bandLabels, texts included unless `detail` asks for counts only. The
// anchors' pixels in `view` are formed as a drawing forms them, unless `view` is null (the caller
// knows they cannot be refused).
void PlaceLegend(const ViewTransform* view, LayoutDetail detail, LayoutResult& result);

// The legend's first line, the limit circle's diameter (the exact circle's own when laid out against
// it). In mm as the window's diagram shows it: whole millimetres, halves to even, without a unit. In
// inches the diameter converted exactly and rounded to kInchDecimals, the unit named ("… 22.25 in"),
// for a picture of the layout written in inches.
std::string LimitDiameterLine(const LayoutResult& result, LengthUnit unit);

}  // namespace ruvo
