// The last phase of a layout: the centre-row count, the five legend lines and the band labels.
#pragma once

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

}  // namespace ruvo
