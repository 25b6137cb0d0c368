// Set-up, tube field and the engine's guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "support/layout_fixture.h"
#include "support/user_error_matchers.h"

namespace ruvo {
namespace {

using test::LayOut;
using test::Request;

TEST(LayoutTubes, DefaultEntriesOnTheWindowDiagram) {
  const test::Laid laid = LayOut(Request({.pass = "1"}));
  const LayoutResult& r = laid.result;
  EXPECT_EQ(r.tubeCount, 475);
  EXPECT_EQ(r.CircleTable.size(), 477u);
  EXPECT_EQ(r.limitRadius, 378);
  EXPECT_EQ(r.scale, static_cast<double>(579.0L / 400 / 2));
  EXPECT_EQ(r.effectiveLimitRadius, 548 / 2.0 / r.scale);  // the drawn limit circle is 548 px wide
  EXPECT_EQ(r.LayoutShellDiameter, 800);

  EXPECT_EQ(r.CircleTable[0], (CircleRecord{0, 0, 400}));
  EXPECT_EQ(r.CircleTable[1], (CircleRecord{0, 0, 378}));
  EXPECT_EQ(r.LineTable[0], (LineRecord{-425, 0, 425, 0}));
  EXPECT_EQ(r.LineTable[1], (LineRecord{0, 425, 0, -425}));
  EXPECT_EQ(r.LineTable[2], (LineRecord{-320, 240, 320, 240}));
  EXPECT_EQ(r.LineTable[3], (LineRecord{-320, -240, 320, -240}));
  for (int i = 4; i < kLineTableSize; ++i) EXPECT_EQ(r.LineTable[i], LineRecord{});

  // Records come row by row, each tube followed by its images: (0,0) once, (32,0) and (-32,0), ...
  EXPECT_EQ(r.Tube(1), (CircleRecord{0, 0, 12.5}));
  EXPECT_EQ(r.Tube(2), (CircleRecord{32, 0, 12.5}));
  EXPECT_EQ(r.Tube(3), (CircleRecord{-32, 0, 12.5}));
  // The first row: 12 tubes from x = 0 to 352; the second (odd) row starts at Pt/2 with four records.
  int firstRow = 0;
  double widest = 0;
  std::set<double> rows;
  for (int k = 1; k <= r.tubeCount; ++k) {
    const CircleRecord& t = r.Tube(k);
    if (t.y == 0 && t.x >= 0) ++firstRow, widest = std::max(widest, t.x);
    if (t.y >= 0) rows.insert(t.y);
  }
  EXPECT_EQ(firstRow, 12);
  EXPECT_EQ(widest, 352);
  EXPECT_EQ(rows.size(), 14u);  // 15 rows walked, the last one empty
  EXPECT_EQ(r.Tube(24), (CircleRecord{16, std::sqrt(3.0) * 32 / 2, 12.5}));
}

TEST(LayoutTubes, LimitRadiusRoundsHalvesToEven) {
  const struct {
    double Ds, ss, limitRadius;
  } cases[] = {{800, 22.5, 378}, {800, 17.5, 382}, {802, 22.5, 378}};
  for (const auto& c : cases) {
    LayoutRequest request = Request({.pass = "1"});
    request.Ds = c.Ds;
    request.ss = c.ss;
    EXPECT_EQ(LayOut(request).result.limitRadius, c.limitRadius) << c.Ds << " " << c.ss;
  }
}

TEST(LayoutTubes, CountsOnlyComputesTheSameWithoutTexts) {
  for (const char* pass : {"1", "8-2", "12"}) {
    const LayoutResult full = LayoutTubes(Request({.pass = pass}));
    const LayoutResult counts = LayoutTubes(Request({.pass = pass}), kDiagramFrame, LayoutDetail::CountsOnly);
    EXPECT_EQ(counts.CircleTable, full.CircleTable) << pass;
    EXPECT_EQ(counts.LineTable, full.LineTable) << pass;
    EXPECT_EQ(counts.centreRowCount, full.centreRowCount) << pass;
    EXPECT_EQ(counts.BandCount, full.BandCount) << pass;
    EXPECT_TRUE(counts.legend.empty() && counts.bandLabels.empty()) << pass;
    EXPECT_EQ(full.legend.size(), 5u) << pass;
  }
}

TEST(DrawDiagram, OneEllipsePerRecordAndTheSameAtAnyTime) {
  const test::Laid drawn = LayOut(Request({.pass = "8-2"}), true);
  // Drawing is a pass over the result: drawing it again makes the same calls.
  RecordingSurface again(kDiagramWidth, kDiagramHeight);
  DrawDiagram(drawn.result, DiagramView(kDiagramFrame, 800), again);
  EXPECT_EQ(again.calls(), drawn.surface.calls());
  // Every tube record is one ellipse, after the shell and the limit circle.
  const auto& calls = drawn.surface.calls();
  const auto ellipses = std::count_if(calls.begin(), calls.end(),
                                      [](const SurfaceCall& c) { return c.kind == SurfaceCall::Kind::Ellipse; });
  EXPECT_EQ(ellipses, drawn.result.tubeCount + 2);
}

TEST(LayoutTubes, StraddlingRowsAndFirstRowHeights) {
  const LayoutResult straddle = LayOut(Request({.pass = "1", .centred = false})).result;
  EXPECT_EQ(straddle.tubeCount % 2, 0);
  EXPECT_EQ(straddle.Tube(1), (CircleRecord{0, 16, 12.5}));
  EXPECT_EQ(straddle.Tube(2), (CircleRecord{0, -16, 12.5}));

  // A plate on the horizontal axis: square rows face each other d0 + 2 bs apart, from x = 0.
  const LayoutResult square2 = LayOut(Request({.pass = "2", .pattern = 1})).result;
  EXPECT_EQ(square2.Tube(1), (CircleRecord{0, 22, 12.5}));

  // A code outside the list has no lanes; its rows closest to the axis lie at +-dy.
  const LayoutResult three = LayOut(Request({.pass = "3"})).result;
  EXPECT_EQ(three.Tube(1).y, std::sqrt(3.0) * 32 / 2);
}

TEST(LayoutTubes, NoTubeFits) {
  LayoutRequest request = Request({.pass = "6"});
  request.d0 = 760;
  const LayoutResult r = LayOut(request).result;
  EXPECT_EQ(r.tubeCount, 0);
  EXPECT_EQ(r.centreRowCount, 0);
  EXPECT_EQ(r.CircleTable.size(), 2u);
  EXPECT_EQ(r.legend[3].text, "布管数:0");
  EXPECT_EQ(r.legend[4].text, "中心排管数:0");
  EXPECT_TRUE(r.bandLabels.empty());
}

TEST(LayoutTubes, LargeShellIsRecordedWhole) {
  LayoutRequest request = Request({.pass = "1"});
  request.Ds = 4200;
  request.d0 = 10;
  request.Pt = 13;
  const LayoutResult r = LayOut(request, false).result;
  EXPECT_GT(r.tubeCount, 90000);
  EXPECT_EQ(r.CircleTable.size(), static_cast<size_t>(r.tubeCount) + 2);
}

TEST(LayoutTubes, FrameSizeMovesTheEffectiveLimit) {
  const LayoutResult small = LayoutTubes(Request({.pass = "1"}), FrameOfSize(500, 500));
  EXPECT_NE(small.effectiveLimitRadius, LayOut(Request({.pass = "1"})).result.effectiveLimitRadius);
}

TEST(LayoutTubes, Refusals) {
  auto refused = [](const LayoutRequest& request, const char* message) {
    EXPECT_USER_ERROR(LayoutTubes(request), message);
    EXPECT_USER_ERROR(LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly), message);
  };
  const double nan = std::nan("");
  for (double bad : {0.0, -1.0, nan, HUGE_VAL}) {
    LayoutRequest r = Request({.pass = "1"});
    r.Ds = bad;
    refused(r, messages::kNonPositiveSize);
    r = Request({.pass = "1"});
    r.d0 = bad;
    refused(r, messages::kNonPositiveSize);
    r = Request({.pass = "1"});
    r.Pt = bad;
    refused(r, messages::kNonPositiveSize);
  }
  LayoutRequest dense = Request({.pass = "1"});
  dense.Ds = 4200;
  dense.d0 = 1;
  dense.Pt = 1.2;
  refused(dense, messages::kTooManyTubes);
  // Pixels beyond int, even of a candidate outside the limit circle: the second candidate of a
  // 1e300 mm pitch.
  for (const auto& [ss, Pt] : {std::pair{1e300, 32.0}, std::pair{0.0, 1e300}, std::pair{0.0, 3e9}}) {
    LayoutRequest absurd = Request({.pass = "1"});
    absurd.ss = ss;
    absurd.Pt = Pt;
    refused(absurd, messages::kPixelOutOfRange);
  }
}

}  // namespace
}  // namespace ruvo
