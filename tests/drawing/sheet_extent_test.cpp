// Every line of a sheet lies within its extent, which is what a DXF's $EXTMIN / $EXTMAX and a page's
// margins hold: also where a large tube in a small shell leaves no tube and long axis lines.
#include <gtest/gtest.h>

#include <optional>

#include "drawing/segment_clip.h"
#include "drawing/sheet.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

TEST(SegmentClip, KeepsCutsOrDrops) {
  const struct {
    LineRecord line;
    std::optional<LineRecord> expected;
  } cases[] = {
      {{-1, 0, 1, 0}, LineRecord{-1, 0, 1, 0}},          // inside: unchanged
      {{-5, 0, 5, 0}, LineRecord{-2, 0, 2, 0}},          // across: cut on both edges
      {{0, 5, 0, -5}, LineRecord{0, 1, 0, -1}},          // vertical, its direction kept
      {{0, 0, 4, 4}, LineRecord{0, 0, 1, 1}},            // out through a corner's edge
      {{-3, 2, 3, 2}, std::nullopt},                     // parallel and outside
      {{3, -3, 5, 3}, std::nullopt},                     // wholly beyond one side
      {{-2, -1, 2, 1}, LineRecord{-2, -1, 2, 1}},        // on the corners
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClipToBox(c.line, -2, -1, 2, 1), c.expected) << c.line.x1 << " " << c.line.y1;
  }
}

TEST(SheetExtent, HoldsEveryLine) {
  RequestTexts noTube;  // a 130 mm tube in a 160 mm shell: the axis lines run 130 mm beyond it
  noTube.Ds = "160";
  noTube.d0 = "130";
  noTube.Pt = "160";
  RequestTexts twelve;
  twelve.Ds = "1200";
  twelve.d0 = "19";
  twelve.Pt = "25";
  twelve.pass = "12";
  for (const RequestTexts& texts : {noTube, twelve, RequestTexts{}}) {
    const LayoutResult result = test::LayOut(texts);
    const Sheet sheet = SheetOf(result);
    SCOPED_TRACE(texts.Ds);
    ASSERT_GE(sheet.lines.size(), 8u);  // axes, baffles, the arrow
    for (const SheetLine& l : sheet.lines) {
      for (const double x : {l.line.x1, l.line.x2}) {
        EXPECT_GE(x, sheet.extent.left);
        EXPECT_LE(x, sheet.extent.right);
      }
      for (const double y : {l.line.y1, l.line.y2}) {
        EXPECT_GE(y, sheet.extent.bottom);
        EXPECT_LE(y, sheet.extent.top);
      }
    }
  }
  // The axis lines of the sheet without tubes end on its edges.
  const Sheet empty = SheetOf(test::LayOut(noTube));
  EXPECT_EQ(empty.lines[0].line, (LineRecord{empty.extent.left, 0, empty.extent.right, 0}));
}

}  // namespace
}  // namespace ruvo
