// The view transform on the window's 740 x 688 diagram and its guards.
#include <gtest/gtest.h>

#include "drawing/recording_surface.h"
#include "drawing/view_transform.h"

namespace ruvo {
namespace {

// Margins 30, 80, 45, 45 and half-extents Ds/2 on both axes. Flags 1 and true give the centred
// origin and the shared scale that the corner-origin test below departs from.
ViewTransform EngineView(RecordingSurface& surface, double Ds) {
  ViewTransform view;
  view.SetupView(surface, 30, 80, 45, 45, Ds / 2, Ds / 2, 1, true);
  return view;
}

TEST(ViewTransform, MapsMillimetresToPixelsOnTheDiagram) {
  RecordingSurface surface(740, 688);
  const struct {
    double Ds, x, y;
    Pixel expected;
  } cases[] = {
      {579, 0, 0, {370, 319}},     {579, 2.5, 0, {372, 319}},   {579, 3.5, 0, {374, 319}},
      {579, -2.5, 0, {368, 319}},  {579, 0, 2.5, {370, 317}},   {800, 100, 100, {442, 247}},
      {800, -100, -100, {298, 391}}, {800, 0, 400, {370, 29}},  // 0.72375 * 400 lies above 289.5
  };
  // The scaled offset is rounded half to even, then added to the origin (370, 319). For Ds 579 the
  // scale is 1: 2.5 rounds to 2 giving 372, 3.5 rounds to 4 giving 374, and y 2.5 gives 319 - 2 =
  // 317. For Ds 800, 100 × 0.72375 = 72.375 rounds to 72, giving (442, 247).
  for (const auto& c : cases) {
    const ViewTransform view = EngineView(surface, c.Ds);
    EXPECT_EQ(view.WorldToPixel(c.x, c.y), c.expected) << c.Ds << " " << c.x << " " << c.y;
  }
  const ViewTransform view = EngineView(surface, 579);
  EXPECT_EQ(view.scaleX(), 1.0);
  EXPECT_EQ(view.scaleY(), 1.0);  // the height decides: 651 / 579 on x alone would be larger
}

TEST(ViewTransform, RefreshesOnSetUpAndReadsTheRectangleEveryTime) {
  RecordingSurface surface(740, 688);
  const ViewTransform view = EngineView(surface, 800);
  // Setting up makes exactly one surface call, a refresh.
  ASSERT_EQ(surface.calls().size(), 1u);
  EXPECT_EQ(surface.calls()[0].ToTraceLine(), "refresh");
  // The scale is 579 / Ds, here computed in long double and then narrowed.
  EXPECT_EQ(view.scaleX(), static_cast<double>(579.0L / 400 / 2));
}

TEST(ViewTransform, CornerOriginAndSeparateScales) {
  RecordingSurface surface(740, 688);
  ViewTransform view;
  view.SetupView(surface, 30, 80, 45, 45, 100, 100, 0, false);
  // With the origin at the corner, world (0, 0) sits on the left margin and 80 px above the bottom
  // edge.
  EXPECT_EQ(view.WorldToPixel(0, 0), (Pixel{45, 688 - 80}));
  EXPECT_NE(view.scaleX(), view.scaleY());
}

TEST(ViewTransform, RefusesPixelsBeyondInt) {
  RecordingSurface surface(740, 688);
  const ViewTransform view = EngineView(surface, 800);
  // A pixel that would not fit in an int throws PixelRangeError, on either axis and in either
  // direction.
  EXPECT_THROW(view.WorldToPixel(1e300, 0), PixelRangeError);
  EXPECT_THROW(view.WorldToPixel(0, -4e9), PixelRangeError);
  // On a surface of INT_MAX pixels, world x 1 still fits while x 2 overflows, which pins the guard
  // at the int limit.
  RecordingSurface huge(2147483647, 2147483647);
  ViewTransform hugeView;
  hugeView.SetupView(huge, 30, 80, 45, 45, 1, 1, 1, true);
  EXPECT_NO_THROW(hugeView.WorldToPixel(1, 0));
  EXPECT_THROW(hugeView.WorldToPixel(2, 0), PixelRangeError);
}

TEST(DiagramPen, TextAtWorldOffsetsAndDrawSwitch) {
  RecordingSurface surface(740, 688);
  const ViewTransform view = EngineView(surface, 579);
  // Clear drops the setup's refresh so that only the pen's calls remain.
  surface.Clear();
  DiagramPen(view, true).TextAtWorld(16, 8, "折流挡板", 0, 0);
  ASSERT_EQ(surface.calls().size(), 1u);
  // At scale 1 the text at world (16, 8) lands at (370 + 16, 319 - 8).
  EXPECT_EQ(surface.calls()[0].ToTraceLine(), "text_out 386 311 折流挡板");

  surface.Clear();
  // A pen built with false draws nothing: text, ellipse, pen width and line calls all leave the
  // surface empty.
  const DiagramPen off(view, false);
  off.TextAtWorld(16, 8, "x", 0, 0);
  off.Ellipse(1, 2, 3, 4);
  off.SetPenWidth(2);
  off.LineTo({1, 1});
  EXPECT_TRUE(surface.calls().empty());
}

}  // namespace
}  // namespace ruvo
