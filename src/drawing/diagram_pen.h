// The view plus the surface it draws on: the diagram's drawing calls, each at the pixels the view forms.
#pragma once

#include <string>

#include "drawing/drawing_surface.h"
#include "geometry/view_transform.h"

namespace ruvo {

// The view plus the surface it draws on. Without a surface nothing is drawn, yet every pixel is
// formed all the same, so a layout computed without drawing is refused exactly as a drawn one.
class DiagramPen {
 public:
  DiagramPen(const ViewTransform& view, DrawingSurface* surface) : view_(view), surface_(surface) {}

  const ViewTransform& view() const { return view_; }

  void SetPenWidth(int width) const;
  void SetPenStyle(PenStyle style) const;
  void Ellipse(int x1, int y1, int x2, int y2) const;
  void MoveTo(Pixel p) const;
  void LineTo(Pixel p) const;

  // Writes `text` with its top-left corner at (px + dx, py - dy), (px, py) being the pixel of the
  // world point (x, y) in mm: a positive dy lifts the text.
  void TextAtWorld(int dx, int dy, const std::string& text, double x, double y) const;

 private:
  const ViewTransform& view_;
  DrawingSurface* surface_;
};

}  // namespace ruvo
