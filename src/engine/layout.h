// Laying out the tubes of a request: a pure computation from the request and the frame it is drawn in.
#pragma once

#include "engine/layout_request.h"
#include "engine/layout_result.h"
#include "geometry/frame.h"

namespace ruvo {

inline constexpr int kMaxTubeRecords = 1000000;

enum class LayoutDetail {
  Full,        // counts, tables and the legend's texts
  CountsOnly,  // no legend texts: for tables and searches over many requests
};

// Lays out `request` fitted into `frame` (the frame's size fixes the scale and so the effective limit
// radius, which bounds the field): shell and limit circle, the tube field with its partition lanes,
// the axis and baffle lines, the counts and the legend. Nothing is drawn; every pixel a drawing of
// the layout in `frame` would form is formed, so a layout that could not be drawn is refused.
// Throws UserError: Ds, d0 or Pt not positive and finite; more than kMaxTubeRecords tube records; a
// pixel beyond int (PixelRangeError).
LayoutResult LayoutTubes(const LayoutRequest& request, const Frame& frame = kDiagramFrame,
                         LayoutDetail detail = LayoutDetail::Full);

}  // namespace ruvo
