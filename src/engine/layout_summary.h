// The last phase of a layout: the centre-row count, the five legend lines and the band labels.
#pragma once

#include "drawing/view_transform.h"
#include "engine/layout_request.h"
#include "engine/layout_result.h"

namespace ruvo {

// The larger of the tube counts in the vertical strip from the axis to the first tube's column and in
// the horizontal strip from the axis to the first tube's row, each widened by 0.1 mm.
int CountCentreRow(const LayoutResult& result);

// Sets result.centreRowCount, then writes the legend below the lower left of the shell and the band
// labels beside its right side through `pen`, keeping their texts in result.legend and bandLabels.
// `centred` is the engine's working copy after the centred rule; request.ss / bs are those in effect.
void WriteLegend(const LayoutRequest& request, bool centred, const DiagramPen& pen, LayoutResult& result);

}  // namespace ruvo
