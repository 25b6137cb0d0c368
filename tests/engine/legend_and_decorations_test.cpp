// The diagram's decorations, legend and band labels, in pixels of the window's 740 x 688 diagram.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number_text.h"
#include "support/layout_fixture.h"
#include "engine/layout_summary.h"

namespace ruvo {
namespace {

using test::LayOut;
using test::Request;

// Keeps every surface call except ellipses, in drawing order, so that the trace holds only pens,
// lines and text and does not depend on how many tube circles the layout drew.
std::vector<std::string> TraceWithoutEllipses(const RecordingSurface& surface) {
  std::vector<std::string> lines;
  for (const SurfaceCall& call : surface.calls()) {
    if (call.kind != SurfaceCall::Kind::Ellipse) lines.push_back(call.ToTraceLine());
  }
  return lines;
}

TEST(Decorations, DefaultLayoutDrawsEverythingInOrder) {
  const test::Laid laid = LayOut(Request({.pass = "1"}));
  // The last legend line is built from the layout's own centre-row count; the other strings must
  // match exactly and in this order.
  const std::vector<std::string> expected = {
      "refresh", "pen_width 2", "pen_width 1",
      // axis lines
      "pen_style dashdot", "move_to 62 319", "line_to 678 319", "move_to 370 11", "line_to 370 627",
      "pen_style solid",
      // flow arrow
      "move_to 370 29", "line_to 370 53", "line_to 366 37", "line_to 374 37", "line_to 370 53",
      // baffle lines and their labels
      "move_to 138 145", "pen_style dashdot", "line_to 602 145", "text_out 618 142 折流挡板",
      "move_to 138 493", "line_to 602 493", "pen_style solid", "text_out 618 480 折流挡板",
      // captions
      "text_out 352 9 流动方向", "text_out 338 649 布管示意图",
      // legend
      "text_out 50 609 限定园直径:755", "text_out 50 625 布管方式:正三角形,居中", "text_out 50 641 管程数:1",
      "text_out 50 657 布管数:475", "text_out 50 673 中心排管数:" + std::to_string(laid.result.centreRowCount)};
  // The whole trace is compared at once, so a call that moves, is added or is dropped fails the
  // test, not only a changed coordinate.
  EXPECT_EQ(TraceWithoutEllipses(laid.surface), expected);
  // The shell at pen width 2 and the limit circle: 274 pixels of radius.
  EXPECT_EQ(laid.surface.calls()[2].ToTraceLine(), "ellipse 80 609 660 29");
  EXPECT_EQ(laid.surface.calls()[4].ToTraceLine(), "ellipse 96 593 644 45");
}

TEST(Legend, BandLabelsAtTheirAnchors) {
  const struct {
    const char* pass;
    std::vector<std::string> labels;
  } cases[] = {
      {"6", {"text_out 577 102 71", "text_out 666 247 75"}},                          // (434-150)/4, 150/2
      {"8-2", {"text_out 577 102 36", "text_out 637 174 59", "text_out 676 303 55"}},  // Q1, Q3, Q2
  };
  // Each case lays out its pass with every other entry at its default.
  for (const auto& c : cases) {
    const test::Laid laid = LayOut(Request({.pass = c.pass}));
    std::vector<std::string> labels;
    for (const std::string& line : TraceWithoutEllipses(laid.surface)) {
      // Legend lines sit at x 50 and carry a colon, so they are dropped before the x test below,
      // which would otherwise not keep them anyway.
      if (line.rfind("text_out 5", 0) == 0 && line.find(':') != std::string::npos) continue;  // legend
      if (line.rfind("text_out 577", 0) == 0 || line.rfind("text_out 6", 0) == 0) {
        // The baffle labels at x 618 also begin with "text_out 6" and are excluded by their text.
        if (line.find("折流挡板") == std::string::npos) labels.push_back(line);
      }
    }
    // Labels are compared in drawing order, so the order of the bands is checked too.
    EXPECT_EQ(labels, c.labels) << c.pass;
  }
}

TEST(Legend, LabelsPerArrangement) {
  for (const char* pass : {"1", "2", "4", "2-2"}) EXPECT_TRUE(LayOut(Request({.pass = pass})).result.bandLabels.empty());
  const struct {
    const char* pass;
    int labels;
  } banded[] = {{"6", 2}, {"8", 2}, {"10", 2}, {"12", 2}, {"4-2", 2}, {"4-3", 2}, {"6-2", 2}, {"6-3", 2}, {"8-2", 3}};
  for (const auto& c : banded) {
    const LayoutResult r = LayOut(Request({.pass = c.pass})).result;
    // ASSERT ends the whole test at the first banded arrangement that reports no band, before its
    // label count is read.
    ASSERT_GT(r.BandCount, 0) << c.pass;
    EXPECT_EQ(r.bandLabels.size(), static_cast<size_t>(c.labels)) << c.pass;
  }
  // 12 labels its inner band B/2 and its outer part (N - B)/2.
  const LayoutResult twelve = LayOut(Request({.pass = "12"})).result;
  // Label 0 is the outer part and label 1 the inner band; the halves are formatted with '.' as the
  // decimal separator.
  EXPECT_EQ(twelve.bandLabels[0].text, FormatNumber((twelve.tubeCount - twelve.BandCount) / 2.0L, '.'));
  EXPECT_EQ(twelve.bandLabels[1].text, FormatNumber(twelve.BandCount / 2.0L, '.'));
}

TEST(Legend, PatternLineAndPasses) {
  const struct {
    const char* pass;
    int pattern;
    bool rotated, centred;
    const char* line2;
    const char* line3;
  } cases[] = {
      {"6", 1, true, true, "布管方式:正方形,转角45°,居中", "管程数:6"},
      {"2", 0, false, true, "布管方式:正三角形", "管程数:2"},
      {"1", 0, true, false, "布管方式:正三角形,转角30°,对中", "管程数:1"},
      {"4-3", 0, false, true, "布管方式:正三角形", "管程数:4"},
      {"12", 1, false, true, "布管方式:正方形", "管程数:12"},
      {"10", 0, false, true, "布管方式:正三角形", "管程数:10"},
  };
  for (const auto& c : cases) {
    const LayoutResult r = LayOut(Request({.pass = c.pass, .pattern = c.pattern, .rotated = c.rotated, .centred = c.centred})).result;
    // legend[1] is the pattern line and legend[2] the pass line; the 4-3 case shows that the pass
    // line gives only the number before the hyphen.
    EXPECT_EQ(r.legend[1].text, c.line2) << c.pass;
    EXPECT_EQ(r.legend[2].text, c.line3) << c.pass;
  }
}

TEST(Legend, DiameterRoundsFromShellAndClearance) {
  const struct {
    double ss;
    const char* line1;
  } cases[] = {{22.5, "限定园直径:755"}, {23.75, "限定园直径:752"}, {23.25, "限定园直径:754"}};
  for (const auto& c : cases) {
    // Only the shell clearance changes; with the default 800 shell, Ds - 2·ss gives 755, 752.5 and
    // 753.5, and the expected 752 and 754 show both halves going to the even neighbour.
    LayoutRequest request = Request({.pass = "1"});
    request.ss = c.ss;
    EXPECT_EQ(LayOut(request).result.legend[0].text, c.line1);
  }
}

TEST(Legend, CentreRowCountIsSetWithDrawingOff) {
  // The second argument turns drawing off; the count must still be filled in.
  const test::Laid silent = LayOut(Request({.pass = "1"}), false);
  EXPECT_GT(silent.result.centreRowCount, 0);
  EXPECT_EQ(silent.result.centreRowCount, CountCentreRow(silent.result));
  // Drawing on or off gives the same count.
  EXPECT_EQ(silent.result.centreRowCount, LayOut(Request({.pass = "1"}), true).result.centreRowCount);
}

TEST(Legend, CentreRowTakesTheLargerStrip) {
  LayoutResult r;
  // Entries 0 and 1 stay empty and the five tubes take entries 2 to 6, as tubeCount 5 makes them
  // counted.
  r.CircleTable = {{}, {}, {0, 0, 1}, {0, 5, 1}, {0, -5, 1}, {5, 0, 1}, {0.05, 9, 1}};
  r.tubeCount = 5;
  EXPECT_EQ(CountCentreRow(r), 4);  // x within 0.1 of the axis: four; y: two
  r.CircleTable[2] = {5, 5, 1};     // the first tube widens both strips to 5.1
  // With the first tube at (5, 5), |x| ≤ 5.1 takes all five tubes and |y| ≤ 5.1 takes four, so the
  // larger strip gives 5.
  EXPECT_EQ(CountCentreRow(r), 5);
}

// The walk keeps the centre row's counts as it places each tube with its images; they are what a
// count of every record gives.
TEST(Legend, CentreRowOfTheWalkAsEveryRecordCounted) {
  // The requests cover the default, several pass counts, the square pattern, rotation, an
  // off-centre field, shifted columns, a U-tube bundle and a 160 shell.
  const RequestTexts layouts[] = {
      {},
      {.pass = "2"},
      {.pass = "4", .pattern = 1},
      {.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "6", .rotated = true},
      {.Ds = "600", .pass = "1", .centred = false},
      {.Ds = "900", .d0 = "19", .Pt = "25", .pass = "2", .shiftColumns = true},
      {.Ds = "700", .pass = "4", .uTube = true},
      {.Ds = "160", .d0 = "25", .Pt = "32"},
  };
  for (const RequestTexts& texts : layouts) {
    const LayoutResult layout = test::LayOut(texts);
    // The count kept during the walk must equal a recount over the finished table.
    EXPECT_EQ(layout.centreRowCount, CountCentreRow(layout)) << texts.Ds << " " << texts.pass;
  }
}

}  // namespace
}  // namespace ruvo
