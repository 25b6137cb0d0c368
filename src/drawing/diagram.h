// Drawing a layout result: the diagram of the window, on any surface and at any view.
#pragma once

#include "drawing/drawing_surface.h"
#include "engine/layout_result.h"
#include "geometry/view_transform.h"

namespace ruvo {

// Refreshes `surface`, then draws the shell (pen width 2), the limit circle, every tube, the
// decorations, the legend and the band labels of `result` through `view`. With the view of the
// layout's own frame (DiagramView(frame, Ds)) these are the calls the window's diagram and the trace
// are made of. `result` must have been laid out with its texts (LayoutDetail::Full).
// Throws PixelRangeError for a pixel beyond int.
void DrawDiagram(const LayoutResult& result, const ViewTransform& view, DrawingSurface& surface);

}  // namespace ruvo
