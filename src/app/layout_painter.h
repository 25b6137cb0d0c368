// Drawing a prepared layout at any zoom, anti-aliased, as vectors on any paint device (screen,
// printer, PDF, SVG): the scene's sheet through the one walk over it (DrawSheet), each layer in its
// screen look. On screen, tubes a few pixels wide are stamped from small pictures rendered once per
// repaint, so a repaint costs about as much for 92 000 tubes as for a few.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "app/layout_scene.h"

namespace ruvo::app {

// Where the layout lies on a device: pixels per mm and the pixel of the shell centre (pixels are the
// painter's logical units, y down; mm have y up).
struct LayoutViewport {
  double scale = 1;  // pixels per mm
  QPointF origin;    // pixels

  QPointF ToPixel(double x, double y) const { return {origin.x() + scale * x, origin.y() - scale * y}; }
  // The point in mm (y up) under `pixel`.
  QPointF ToWorld(QPointF pixel) const {
    return {(pixel.x() - origin.x()) / scale, (origin.y() - pixel.y()) / scale};
  }
  // The whole shell of radius `radius` (mm) centred in `area` (pixels), `margin` pixels kept free.
  static LayoutViewport Fit(double radius, const QRectF& area, double margin);
};

struct LayoutStyle {
  bool passColours = true;  // each pass in its own colour
  bool numbers = true;      // drilling numbers on tubes large enough to read them
  // Tubes up to kStampDiameter device pixels stamped from pictures; off for vector outputs.
  bool stamps = true;
};

// Tubes narrower than this many device pixels are stamped when stamps are allowed: blending a
// picture costs a fraction of what anti-aliased filling and outlining do, at every size.
inline constexpr double kStampDiameter = 160;

// The colour of compartment c (1-based; 0 or colours off: neutral), for fills and the legend.
QColor PassFill(int compartment);
QColor PassOutline(int compartment);

// Paints the part of `scene` inside `area` (painter pixels) on a white ground: every element of its
// sheet but the text layer's (tubes, tie rods and plugged tubes, shell and limit circles, axis and
// baffle lines, partition plates, dummy tubes, further shapes), each in its layer's screen look and
// the tubes in their pass colours where the style asks, and the numbers. Line widths follow the
// device's resolution (one pixel at 96 dpi).
void PaintLayout(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                 const LayoutStyle& style);

// The same on `picture` (ARGB32 premultiplied; its size and device pixel ratio kept, its pixels
// replaced), stamping tubes and numbers when the style allows; numbers in `font`.
void RenderLayoutInto(QImage& picture, const LayoutScene& scene, const LayoutViewport& view,
                      const LayoutStyle& style, const QFont& font = QFont());
// On a new `size` picture (logical pixels) for a screen of `devicePixelRatio`.
QImage RenderLayout(const LayoutScene& scene, const LayoutViewport& view, QSize size, qreal devicePixelRatio,
                    const LayoutStyle& style, const QFont& font = QFont());

}  // namespace ruvo::app
