// Every line of a sheet lies within its extent, which is what a DXF's $EXTMIN / $EXTMAX and a page's
// margins hold: also where a large tube in a small shell leaves no tube and long axis lines.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// The sheet's lines and the flow arrow's points, as one list of points.
std::vector<WorldPoint> LinePoints(const Sheet& sheet) {
  std::vector<LineRecord> lines = {sheet.horizontalAxis, sheet.verticalAxis, sheet.upperBaffle, sheet.lowerBaffle};
  lines.insert(lines.end(), sheet.plates.begin(), sheet.plates.end());
  std::vector<WorldPoint> points = sheet.flowArrow.points;
  for (const LineRecord& l : lines) {
    points.push_back({l.x1, l.y1});
    points.push_back({l.x2, l.y2});
  }
  return points;
}

TEST(SheetExtent, HoldsEveryLine) {
  // A 130 mm tube in a 160 mm shell: the axis lines run 130 mm beyond it.
  const RequestTexts noTube{.Ds = "160", .d0 = "130", .Pt = "160"};
  const RequestTexts twelve{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12"};
  for (const RequestTexts& texts : {noTube, twelve, RequestTexts{}}) {
    const BuiltLayout built = UneditedTubeSheet(test::LayOut(texts));
    const Sheet sheet = SheetOf(built);
    SCOPED_TRACE(texts.Ds);
    for (const WorldPoint& p : LinePoints(sheet)) {
      EXPECT_GE(p.x, sheet.extent.left);
      EXPECT_LE(p.x, sheet.extent.right);
      EXPECT_GE(p.y, sheet.extent.bottom);
      EXPECT_LE(p.y, sheet.extent.top);
    }
  }
  // The axis line of the sheet without tubes ends on its edges.
  const BuiltLayout noTubes = UneditedTubeSheet(test::LayOut(noTube));
  const Sheet empty = SheetOf(noTubes);
  EXPECT_EQ(empty.horizontalAxis, (LineRecord{empty.extent.left, 0, empty.extent.right, 0}));
}

}  // namespace
}  // namespace ruvo
