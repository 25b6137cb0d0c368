// Painting a layout's sheet with a QPainter: the one drawing code of the PDF, SVG and PNG files.
#pragma once

#include <QPainter>
#include <QPointF>

#include "drawing/sheet.h"
#include "engine/layout_result.h"

namespace ruvo::picture {

// Where the sheet lands on the painter's device: the sheet's top-left corner at `origin` (device
// units), `scale` device units per mm of the layout, y turned down.
struct SheetPlacement {
  double scale = 1;
  QPointF origin;

  QPointF Map(double x, double y, const SheetBox& extent) const {
    return {origin.x() + (x - extent.left) * scale, origin.y() + (extent.top - y) * scale};
  }
};

// Paints what the window's diagram shows (shell, limit circle, tubes, axis and baffle lines, flow
// arrow, captions, legend, band labels) and the partition plate lines, in black, anti-aliased,
// without the window's logo. Lines are as wide as the window's 1-pixel pen (the shell and the
// plates 2), thinned to an eighth of the tube diameter where tubes are only a few pixels wide, so
// a large field stays legible. Texts use the window's fonts, 12 of the sheet's pixels high.
void PaintSheet(QPainter& painter, const LayoutResult& result, const Sheet& sheet, const SheetPlacement& at);

}  // namespace ruvo::picture
