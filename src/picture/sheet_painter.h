// Painting a layout's sheet with a QPainter: the one drawing code of the PDF, SVG and PNG files.
#pragma once

#include <QPainter>
#include <QPointF>

#include "drawing/sheet.h"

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

// Paints every element of the sheet (DrawSheet) in black, anti-aliased, without the window's logo:
// what the window's diagram shows (shell, limit circle, tubes, axis and baffle lines, flow arrow,
// captions, legend, band labels), the partition plate lines, the pass numbers and whatever else the
// sheet holds. Lines take their layer's weight in the window's 1-pixel pens and its line type,
// thinned to an eighth of the smallest hole diameter where holes are only a few pixels wide, so a
// large field stays legible. Texts use the window's fonts at their height.
void PaintSheet(QPainter& painter, const Sheet& sheet, const SheetPlacement& at);

}  // namespace ruvo::picture
