// View transform: fitting the shell into the diagram and turning millimetres into pixels.
#include "geometry/view_transform.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ruvo {
namespace {

// Round(scale * v) with the product formed in extended precision, as an int: nearest, halves to even.
// This runs for every candidate tube, so it avoids the x87 round-to-integer instruction and the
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
long long AreaWidth(const ClientRect& r, const ViewFit& fit) {
  return static_cast<long long>(r.right) - r.left + 1 - (static_cast<long long>(fit.leftMargin) + fit.rightMargin);
}
long long AreaHeight(const ClientRect& r, const ViewFit& fit) {
  return static_cast<long long>(r.bottom) - r.top + 1 - (static_cast<long long>(fit.topMargin) + fit.bottomMargin);
}

// Pixels up to an eighth of the int range: a mirrored tube's box adds at most five of them.
constexpr double kSafePixel = INT_MAX / 8;

double SafeExtent(double scale, long long origin) {
  const double room = kSafePixel - 2 - std::fabs(static_cast<double>(origin));
  if (!(room > 0) || !(scale > 0) || !std::isfinite(scale)) return -1;
  return room / scale * (1 - 1e-9);
}

}  // namespace

ViewFit DiagramFit(double Ds) { return {30, 80, 45, 45, Ds / 2, Ds / 2, true, true}; }

ViewTransform ViewTransform::Fit(const Frame& frame, const ViewFit& fit) {
  ViewTransform view;
  view.frame_ = frame;
  const long double w = static_cast<long double>(CheckedPixel(AreaWidth(frame, fit)));
  const long double h = static_cast<long double>(CheckedPixel(AreaHeight(frame, fit)));
  // Each quotient step is an extended-precision value; only the result is stored as a double.
  if (!fit.centreOrigin) {
    view.scaleX_ = static_cast<double>(w / fit.extentX);
    view.scaleY_ = static_cast<double>(h / fit.extentY);
  } else {
    view.scaleX_ = static_cast<double>(w / fit.extentX / 2);
    view.scaleY_ = static_cast<double>(h / fit.extentY / 2);
  }
  if (fit.sameScale) {
    if (view.scaleX_ < view.scaleY_) {
      view.scaleY_ = view.scaleX_;
    } else {
      view.scaleX_ = view.scaleY_;
    }
  }
  const long long bottom = static_cast<long long>(frame.bottom) - fit.bottomMargin;
  if (!fit.centreOrigin) {
    view.originX_ = fit.leftMargin;
    view.originY_ = bottom;
  } else {
    // div 2 truncates toward zero, as C++ integer division does.
    view.originX_ = AreaWidth(frame, fit) / 2 + fit.leftMargin;
    view.originY_ = bottom - AreaHeight(frame, fit) / 2;
  }
  view.safeExtentX_ = SafeExtent(view.scaleX_, view.originX_);
  view.safeExtentY_ = SafeExtent(view.scaleY_, view.originY_);
  return view;
}

int ViewTransform::PixelX(double x) const { return CheckedPixel(ScaledPixel(scaleX_, x) + originX_); }

int ViewTransform::PixelY(double y) const { return CheckedPixel(originY_ - ScaledPixel(scaleY_, y)); }

WorldPoint ViewTransform::PixelToWorld(double px, double py) const {
  return {(px - static_cast<double>(originX_)) / scaleX_, (static_cast<double>(originY_) - py) / scaleY_};
}

}  // namespace ruvo
