// View transform: fitting the shell into the diagram and turning millimetres into pixels.
#include "drawing/view_transform.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>


namespace ruvo {
namespace {

// Round(scale * v) with the product formed in extended precision, as an int: nearest, halves to even.
// This runs three times per candidate tube, so it avoids the x87 round-to-integer instruction and the
// control-word switch of a conversion: adding 1.5 * 2^63 leaves a long double whose last significand
// bit is worth 1, so the addition itself rounds (to nearest even, the default mode) and the low 64
// bits of the significand hold the result.
long long ScaledPixel(double scale, double v) {
  const long double product = static_cast<long double>(scale) * static_cast<long double>(v);
  constexpr long double kConvertible = 0x1p62L;
  if (!(product > -kConvertible && product < kConvertible)) throw PixelRangeError();
  const long double shifted = product + 0x1.8p63L;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  const auto rounded = static_cast<long long>(significand - 0xC000000000000000ULL);
  if (rounded < INT_MIN || rounded > INT_MAX) throw PixelRangeError();
  return rounded;
}

// Width and height of the drawing area: one more than the differences of the rectangle's edges,
// less the margins.
long long AreaWidth(const ClientRect& r, int leftMargin, int rightMargin) {
  return static_cast<long long>(r.right) - r.left + 1 - (static_cast<long long>(leftMargin) + rightMargin);
}
long long AreaHeight(const ClientRect& r, int topMargin, int bottomMargin) {
  return static_cast<long long>(r.bottom) - r.top + 1 - (static_cast<long long>(topMargin) + bottomMargin);
}

}  // namespace

void ViewTransform::SetupView(DrawingSurface& surface, int topMargin, int bottomMargin, int leftMargin,
                              int rightMargin, double extentX, double extentY, int centreOrigin,
                              bool sameScale) {
  surface.Refresh();
  const ClientRect rect = surface.GetClientRect();
  const long double w = static_cast<long double>(CheckedPixel(AreaWidth(rect, leftMargin, rightMargin)));
  const long double h = static_cast<long double>(CheckedPixel(AreaHeight(rect, topMargin, bottomMargin)));
  topMargin_ = topMargin;
  bottomMargin_ = bottomMargin;
  leftMargin_ = leftMargin;
  rightMargin_ = rightMargin;
  centreOrigin_ = centreOrigin;
  surface_ = &surface;
  // Each quotient step is an extended-precision value; only the result is stored as a double.
  if (centreOrigin == 0) {
    scaleX_ = static_cast<double>(w / extentX);
    scaleY_ = static_cast<double>(h / extentY);
  } else {
    scaleX_ = static_cast<double>(w / extentX / 2);
    scaleY_ = static_cast<double>(h / extentY / 2);
  }
  if (sameScale) {
    if (scaleX_ < scaleY_) {
      scaleY_ = scaleX_;
    } else {
      scaleX_ = scaleY_;
    }
  }
}

Pixel ViewTransform::WorldToPixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }

int ViewTransform::PixelX(double x) const {
  const ClientRect rect = surface_->GetClientRect();
  const long long sx = ScaledPixel(scaleX_, x);
  if (centreOrigin_ == 0) return CheckedPixel(sx + leftMargin_);
  // div 2 truncates toward zero, as C++ integer division does.
  const long long halfW = AreaWidth(rect, leftMargin_, rightMargin_) / 2;
  return CheckedPixel(sx + (halfW + leftMargin_));
}

int ViewTransform::PixelY(double y) const {
  const ClientRect rect = surface_->GetClientRect();
  const long long sy = ScaledPixel(scaleY_, y);
  if (centreOrigin_ == 0) return CheckedPixel(static_cast<long long>(rect.bottom) - bottomMargin_ - sy);
  const long long halfH = AreaHeight(rect, topMargin_, bottomMargin_) / 2;
  return CheckedPixel((static_cast<long long>(rect.bottom) - bottomMargin_ - halfH) - sy);
}

void DiagramPen::SetPenWidth(int width) const {
  if (drawEnabled_) view_.surface().SetPenWidth(width);
}
void DiagramPen::SetPenStyle(PenStyle style) const {
  if (drawEnabled_) view_.surface().SetPenStyle(style);
}
void DiagramPen::Ellipse(int x1, int y1, int x2, int y2) const {
  if (drawEnabled_) view_.surface().Ellipse(x1, y1, x2, y2);
}
void DiagramPen::MoveTo(Pixel p) const {
  if (drawEnabled_) view_.surface().MoveTo(p.x, p.y);
}
void DiagramPen::LineTo(Pixel p) const {
  if (drawEnabled_) view_.surface().LineTo(p.x, p.y);
}

void DiagramPen::TextAtWorld(int dx, int dy, const std::string& text, double x, double y) const {
  const Pixel p = view_.WorldToPixel(x, y);
  if (drawEnabled_) {
    view_.surface().TextOut(CheckedPixel(static_cast<long long>(p.x) + dx),
                            CheckedPixel(static_cast<long long>(p.y) - dy), text);
  }
}

}  // namespace ruvo
