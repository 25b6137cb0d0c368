// The view transform on the window's 740 x 688 diagram and its guards.
#include <gtest/gtest.h>

#include <utility>

#include "geometry/view_transform.h"

namespace ruvo {
namespace {

// Fits the window's fixed diagram frame to a shell of diameter Ds.
ViewTransform EngineView(double Ds) { return DiagramView(kDiagramFrame, Ds); }

TEST(ViewTransform, MapsMillimetresToPixelsOnTheDiagram) {
  const struct {
    double Ds, x, y;
    Pixel expected;
  } cases[] = {
      {579, 0, 0, {370, 319}},     {579, 2.5, 0, {372, 319}},   {579, 3.5, 0, {374, 319}},
      {579, -2.5, 0, {368, 319}},  {579, 0, 2.5, {370, 317}},   {800, 100, 100, {442, 247}},
      {800, -100, -100, {298, 391}}, {800, 0, 400, {370, 29}},  // 0.72375 * 400 lies above 289.5
  };
  // For Ds 579 the scale is 1 and the centre is pixel (370, 319). Ties go to the even pixel: 372.5
  // becomes 372 and 373.5 becomes 374. For Ds 800 the scale is 0.72375, so 100 mm maps to 442.375
  // → 442 on x and 319 − 72.375 → 247 on y, where y grows upward.
  for (const auto& c : cases) {
    const ViewTransform view = EngineView(c.Ds);
    EXPECT_EQ(view.WorldToPixel(c.x, c.y), c.expected) << c.Ds << " " << c.x << " " << c.y;
  }
  const ViewTransform view = EngineView(579);
  EXPECT_EQ(view.scaleX(), 1.0);
  EXPECT_EQ(view.scaleY(), 1.0);  // the height decides: 651 / 579 on x alone would be larger
}

TEST(ViewTransform, PixelToWorldInvertsWorldToPixel) {
  const ViewTransform view = EngineView(800);
  // The scale is computed in long double and rounded to double once.
  EXPECT_EQ(view.scaleX(), static_cast<double>(579.0L / 400 / 2));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{100.0, -250.0}, std::pair{-399.0, 399.0}}) {
    const Pixel p = view.WorldToPixel(x, y);
    const WorldPoint w = view.PixelToWorld(p.x, p.y);
    // Back to within half a pixel of the point.
    EXPECT_NEAR(w.x, x, 0.5 / view.scaleX()) << x;
    EXPECT_NEAR(w.y, y, 0.5 / view.scaleY()) << y;
  }
  // A pixel mapped to the world and back returns exactly.
  EXPECT_EQ(view.WorldToPixel(view.PixelToWorld(123, 456).x, view.PixelToWorld(123, 456).y), (Pixel{123, 456}));
}

TEST(ViewTransform, CornerOriginAndSeparateScales) {
  const ViewTransform view = ViewTransform::Fit(kDiagramFrame, {30, 80, 45, 45, 100, 100, false, false});
  EXPECT_EQ(view.WorldToPixel(0, 0), (Pixel{45, 688 - 80}));
  EXPECT_NE(view.scaleX(), view.scaleY());
}

TEST(ViewTransform, RefusesPixelsBeyondInt) {
  const ViewTransform view = EngineView(800);
  // Results beyond the int range throw PixelRangeError and never wrap around.
  EXPECT_THROW(view.WorldToPixel(1e300, 0), PixelRangeError);
  EXPECT_THROW(view.WorldToPixel(0, -4e9), PixelRangeError);
  const ViewTransform hugeView =
      ViewTransform::Fit(FrameOfSize(2147483647, 2147483647), {30, 80, 45, 45, 1, 1, true, true});
  EXPECT_NO_THROW(hugeView.WorldToPixel(1, 0));
  // In a frame of INT_MAX pixels, 1 still maps inside int but 2 overflows.
  EXPECT_THROW(hugeView.WorldToPixel(2, 0), PixelRangeError);
}

}  // namespace
}  // namespace ruvo
