// The diagram pen: pixels formed by the view, drawn when there is a surface.
#include "drawing/diagram_pen.h"

namespace ruvo {

// Forwards each pen and shape call to the surface only when one exists; TextAtWorld maps a point
// in mm through the view first, so its pixel is formed even with no surface.
void DiagramPen::SetPenWidth(int width) const {
  if (surface_) surface_->SetPenWidth(width);
}
void DiagramPen::SetPenStyle(PenStyle style) const {
  if (surface_) surface_->SetPenStyle(style);
}
void DiagramPen::Ellipse(int x1, int y1, int x2, int y2) const {
  if (surface_) surface_->Ellipse(x1, y1, x2, y2);
}
void DiagramPen::MoveTo(Pixel p) const {
  if (surface_) surface_->MoveTo(p.x, p.y);
}
void DiagramPen::LineTo(Pixel p) const {
  if (surface_) surface_->LineTo(p.x, p.y);
}

void DiagramPen::TextAtWorld(int dx, int dy, const std::string& text, double x, double y) const {
  const Pixel p = view_.WorldToPixel(x, y);
  if (surface_) {
    // The offset is added in long long so a pixel near the int limit cannot overflow before
    // CheckedPixel receives the sum.
    surface_->TextOut(CheckedPixel(static_cast<long long>(p.x) + dx),
                      CheckedPixel(static_cast<long long>(p.y) - dy), text);
  }
}

}  // namespace ruvo
