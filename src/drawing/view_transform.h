// Maps layout millimetres (origin at the shell centre, y up) onto integer pixels of a surface (y down).
#pragma once

#include <limits>
#include <string>

#include "base/user_error.h"
#include "drawing/drawing_surface.h"

namespace ruvo {

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// A pixel that does not fit in an int: absurd clearances or absurd surfaces.
class PixelRangeError : public UserError {
 public:
  PixelRangeError() : UserError("坐标超出范围") {}
};

class ViewTransform {
 public:
  // Fits the view: refreshes the surface, reads its client rectangle, keeps the margins (pixels) and
  // the surface, and sets the scales (pixels per mm) from the extents (mm; half-extents when
  // centreOrigin is nonzero). With sameScale both axes take the smaller scale.
  void SetupView(DrawingSurface& surface, int topMargin, int bottomMargin, int leftMargin,
                 int rightMargin, double extentX, double extentY, int centreOrigin, bool sameScale);

  // The pixel of the world point (x, y) in mm. Reads the client rectangle on every call.
  // Throws PixelRangeError when the pixel does not fit in an int.
  Pixel WorldToPixel(double x, double y) const;
  // The two halves of WorldToPixel, for callers that reuse one of them (a row of tubes shares its y).
  int PixelX(double x) const;
  int PixelY(double y) const;

  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  DrawingSurface& surface() const { return *surface_; }

 private:
  DrawingSurface* surface_ = nullptr;
  int topMargin_ = 0;
  int bottomMargin_ = 0;
  int leftMargin_ = 0;
  int rightMargin_ = 0;
  double scaleX_ = 0;
  double scaleY_ = 0;
  int centreOrigin_ = 0;
};

// The view plus the switch that suppresses drawing: every drawing call of a layout goes through here,
// so with drawing off the geometry is still computed and nothing reaches the surface.
class DiagramPen {
 public:
  DiagramPen(const ViewTransform& view, bool drawEnabled) : view_(view), drawEnabled_(drawEnabled) {}

  bool drawEnabled() const { return drawEnabled_; }
  const ViewTransform& view() const { return view_; }

  void SetPenWidth(int width) const;
  void SetPenStyle(PenStyle style) const;
  void Ellipse(int x1, int y1, int x2, int y2) const;
  void MoveTo(Pixel p) const;
  void LineTo(Pixel p) const;

  // Writes `text` with its top-left corner at (px + dx, py - dy), (px, py) being the pixel of the
  // world point (x, y) in mm: a positive dy lifts the text. The pixel is computed even when drawing
  // is off.
  void TextAtWorld(int dx, int dy, const std::string& text, double x, double y) const;

 private:
  const ViewTransform& view_;
  bool drawEnabled_;
};

// An int sum or difference of pixels, refused with PixelRangeError when it leaves the int range.
inline int CheckedPixel(long long value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw PixelRangeError();
  }
  return static_cast<int>(value);
}

}  // namespace ruvo
