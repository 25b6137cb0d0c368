// Maps layout millimetres (origin at the shell centre, y up) onto integer pixels of a frame (y down).
#pragma once

#include <limits>
#include <string>

#include "base/messages.h"
#include "base/user_error.h"
#include "geometry/frame.h"

namespace ruvo {

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

struct WorldPoint {
  double x = 0;  // mm
  double y = 0;
};

// A pixel that does not fit in an int: absurd clearances or absurd surfaces.
class PixelRangeError : public UserError {
 public:
  PixelRangeError() : UserError(messages::kPixelOutOfRange) {}
};

// How a view fits a world box into its frame.
struct ViewFit {
  int topMargin = 0;  // pixels kept free on each side
  int bottomMargin = 0;
  int leftMargin = 0;
  int rightMargin = 0;
  double extentX = 0;  // mm; half-extents when centreOrigin
  double extentY = 0;
  bool centreOrigin = false;  // the world origin at the centre of the drawing area
  bool sameScale = false;     // both axes take the smaller scale
};

class ViewTransform {
 public:
  ViewTransform() = default;
  // Sets the scales (pixels per mm) from the drawing area of `frame` less the margins. Throws
  // PixelRangeError when that area's size does not fit in an int.
  static ViewTransform Fit(const Frame& frame, const ViewFit& fit);

  // The pixel of the world point (x, y) in mm. Throws PixelRangeError when it does not fit in an int.
  Pixel WorldToPixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }
  // The two halves of WorldToPixel, for callers that reuse one of them (a row of tubes shares its y).
  int PixelX(double x) const;
  int PixelY(double y) const;
  // The world point (mm) that the centre of pixel (px, py) stands for: the inverse of WorldToPixel up
  // to its rounding. Takes fractional pixels, for a cursor between pixel centres.
  WorldPoint PixelToWorld(double px, double py) const;

  // The largest |x| (mm) whose pixel, and sums of up to five such pixels, stay well inside the int
  // range: below it no pixel of a tube can be refused. Negative when no x is that safe.
  double SafeExtentX() const { return safeExtentX_; }
  double SafeExtentY() const { return safeExtentY_; }

  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  const Frame& frame() const { return frame_; }

 private:
  Frame frame_{};
  double scaleX_ = 0;
  double scaleY_ = 0;
  long long originX_ = 0;  // pixel column of x = 0 before the scaled part is added
  long long originY_ = 0;  // pixel row of y = 0 before the scaled part is subtracted
  double safeExtentX_ = -1;
  double safeExtentY_ = -1;
};

// The window diagram's fit for a shell of diameter Ds (mm): the shell centred, the same scale on both
// axes, margins of 30 (top), 80 (bottom) and 45 (sides) pixels.
ViewFit DiagramFit(double Ds);
inline ViewTransform DiagramView(const Frame& frame, double Ds) {
  return ViewTransform::Fit(frame, DiagramFit(Ds));
}

// An int sum or difference of pixels, refused with PixelRangeError when it leaves the int range.
inline int CheckedPixel(long long value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw PixelRangeError();
  }
  return static_cast<int>(value);
}

}  // namespace ruvo
