// Compartments: one per pass, counts that add up, agree with the exact band labels and mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <set>

#include "base/number_text.h"
#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

using test::LayOut;
using test::Request;

// Requests that move rows, lanes and columns: the defaults, turned and square patterns, straddled rows,
// a larger shell with small tubes and a shifted 12-pass column lane.
std::vector<LayoutRequest> Variants(const ArrangementInfo& info) {
  std::vector<LayoutRequest> requests = {Request({.pass = std::string(info.text)}),
                                         Request({.pass = std::string(info.text), .rotated = true}),
                                         Request({.pass = std::string(info.text), .pattern = 1}),
                                         Request({.pass = std::string(info.text), .pattern = 1, .rotated = true, .centred = false})};
  LayoutRequest large = Request({.pass = std::string(info.text), .rotated = true});
  large.Ds = 1200;
  large.d0 = 19;
  large.Pt = 25;
  requests.push_back(large);
  large.partitionOffset = -0.05;
  requests.push_back(large);
  return requests;
}

TEST(Compartments, OnePerPassSummingToTheTubesAndMirrored) {
  for (const ArrangementInfo& info : Arrangements()) {
    for (const LayoutRequest& request : Variants(info)) {
      const LayoutResult result = LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly);
      const PassBalance balance = BalanceOf(result);
      SCOPED_TRACE(std::string(info.text) + " Ds " + std::to_string(request.Ds));
      ASSERT_EQ(static_cast<int>(balance.tubes.size()), info.passes);
      int sum = 0;
      for (const int count : balance.tubes) sum += count;
      EXPECT_EQ(sum, result.tubeCount);
      // Every plate layout is symmetric about the centre, and reading order runs through it.
      std::vector<int> reversed(balance.tubes.rbegin(), balance.tubes.rend());
      EXPECT_EQ(balance.tubes, reversed);
      if (request.Ds == 1200) {
        EXPECT_TRUE(std::none_of(balance.tubes.begin(), balance.tubes.end(), [](int c) { return c == 0; }));
      }
    }
  }
  // A code outside the table is one compartment.
  EXPECT_EQ(BalanceOf(LayOut(Request({.pass = "3"}), false).result).tubes, std::vector<int>{454});
}

// Where the band labels count a pass exactly, the compartments hold those numbers.
TEST(Compartments, AgreeWithTheExactBandLabels) {
  for (const char* pass : {"6", "8", "4-2", "4-3", "6-2", "6-3", "8-2"}) {
    const LayoutResult result = LayOut(Request({.pass = pass}), false).result;
    std::set<std::string> labels, counts;
    for (const PlacedText& label : result.bandLabels) labels.insert(label.text);
    for (const int count : BalanceOf(result).tubes) counts.insert(std::to_string(count));
    EXPECT_EQ(counts, labels) << pass;
  }
}

TEST(Compartments, WorkedCounts) {
  EXPECT_EQ(BalanceOf(LayOut(Request({.pass = "6"}), false).result).tubes, (std::vector<int>{71, 71, 75, 75, 71, 71}));
  EXPECT_EQ(BalanceOf(LayOut(Request({.pass = "8-2"}), false).result).tubes,
            (std::vector<int>{36, 59, 59, 55, 55, 59, 59, 36}));

  // The 12-pass shift moves tubes between the three upper outer compartments only.
  LayoutRequest twelve = Request({.pass = "12", .rotated = true});
  twelve.Ds = 1200;
  twelve.d0 = 19;
  twelve.Pt = 25;
  const struct {
    double offset;
    std::vector<int> upper;
  } cases[] = {{0, {131, 136, 131, 146, 127, 146}},
               {-0.08, {155, 88, 155, 146, 127, 146}},
               {0.08, {107, 184, 107, 146, 127, 146}}};
  for (const auto& c : cases) {
    twelve.partitionOffset = c.offset;
    const LayoutResult result = LayOut(twelve, false).result;
    const PassBalance balance = BalanceOf(result);
    EXPECT_EQ(std::vector<int>(balance.tubes.begin(), balance.tubes.begin() + 6), c.upper) << c.offset;
    if (c.offset == 0) {
      EXPECT_EQ(result.tubeCount, 1634);
      EXPECT_NEAR(balance.deviation, (146 - 1634 / 12.0) / (1634 / 12.0) * 100, 1e-9);  // 7.2 %
    }
  }
}

TEST(Compartments, LabelsInReadingOrder) {
  const LayoutResult six = LayOut(Request({.pass = "6"}), false).result;
  const std::vector<CompartmentLabel> labels = CompartmentLabels(six, TubeCompartments(six));
  ASSERT_EQ(labels.size(), 6u);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].compartment, static_cast<int>(i) + 1);
    EXPECT_EQ(labels[i].x < 0, i % 2 == 0) << i;  // left, then right
  }
  EXPECT_GT(labels[0].y, labels[2].y);
  EXPECT_GT(labels[2].y + 1e-9, 0);  // the middle band straddles the axis
  EXPECT_LT(labels[4].y, labels[2].y);
}

TEST(Compartments, PlateLinesWhereThePlatesRun) {
  EXPECT_TRUE(PartitionPlateLines(LayOut(Request({.pass = "1"}), false).result).empty());
  // Two passes: the horizontal axis plate across the shell.
  EXPECT_EQ(PartitionPlateLines(LayOut(Request({.pass = "2"}), false).result),
            (std::vector<LineRecord>{{-400, 0, 400, 0}}));
  // Six: two lanes across, the vertical plate through each of the three bands; every line ends on the
  // shell circle or on a lane, which runs midway between the rows either side of it.
  const LayoutResult six = LayOut(Request({.pass = "6"}), false).result;
  const std::vector<LineRecord> lines = PartitionPlateLines(six);
  ASSERT_EQ(lines.size(), 5u);
  const double lane = 3 * std::sqrt(3.0) * 32 / 2 + 25.0 / 2 + 9.5;
  for (const LineRecord& line : lines) {
    for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
      const bool onShell = std::abs(std::hypot(x, y) - 400) < 1e-9;
      const bool onLane = std::abs(std::abs(y) - lane) < 1e-9;
      EXPECT_TRUE(onShell || onLane) << x << " " << y;
    }
  }
}

}  // namespace
}  // namespace ruvo
