// The best layout: which candidates a request has, that each is the window's layout of its request,
// and their ranking, on the worked 12-pass request.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "design/best_layout.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "support/layout_fixture.h"

namespace ruvo::design {
namespace {

// The worked 12-pass request: Ds 1200, d0 19, Pt 25, turned.
LayoutRequest Worked12() { return test::Request({.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12", .rotated = true}); }

TEST(ShiftOffsets, TheSumsTheWindowsButtonsForm) {
  const std::vector<double> offsets = ShiftOffsets();
  ASSERT_EQ(offsets.size(), 17u);
  double right = 0, left = 0;
  for (int k = 1; k <= 8; ++k) {
    right += 0.01;
    left -= 0.01;
    EXPECT_EQ(offsets[8 + k], right);
    EXPECT_EQ(offsets[8 - k], left);
  }
  EXPECT_EQ(offsets[8], 0.0);
  EXPECT_EQ(offsets[14], 0.060000000000000005);  // six presses, not the literal 0.06
}

TEST(RankCandidates, WhichChoicesEachArrangementLeavesOpen) {
  const struct {
    const char* pass;
    size_t count;  // axis choices x column shifts x turns x offsets
  } cases[] = {
      {"1", 8},        // axis offered, no plate on the vertical axis
      {"6", 4},        // a plate on the vertical axis: the columns stay
      {"4-3", 4},
      {"8-2", 4},
      {"2", 4},        // no axis choice
      {"4-2", 4},
      {"2-2", 2},      // a row may lie on the axis, but the window does not offer the choice
      {"10", 2},       // its shift buttons move no lane
      {"12", 68},      // 17 offsets
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankCandidates(test::Request({.pass = c.pass})).size(), c.count) << c.pass;
  }
}

TEST(RankCandidates, EachCandidateIsTheWindowsLayoutOfItsRequest) {
  for (const char* pass : {"1", "6", "8-2", "12"}) {
    for (const Candidate& c : RankCandidates(test::Request({.pass = pass}), 2)) {
      const LayoutResult result = LayoutTubes(c.request);
      EXPECT_EQ(c.tubeCount, result.tubeCount) << pass;
      EXPECT_EQ(c.centred, result.centred) << pass;
      EXPECT_EQ(c.shiftedColumns, result.shiftedColumns) << pass;
      const PassBalance balance = BalanceOf(result);
      EXPECT_EQ(c.balance.tubes, balance.tubes) << pass;
      EXPECT_EQ(c.balance.deviation, balance.deviation) << pass;
    }
  }
}

// The candidates with the columns as laid out, in their rank order.
std::vector<Candidate> Unshifted(const std::vector<Candidate>& ranked) {
  std::vector<Candidate> kept;
  for (const Candidate& c : ranked) {
    if (!c.request.shiftColumns) kept.push_back(c);
  }
  return kept;
}

TEST(RankCandidates, Worked12PassRequestEveryTurnAndOffsetRanked) {
  const std::vector<Candidate> ranked = RankCandidates(Worked12());
  ASSERT_EQ(ranked.size(), 68u);
  std::set<std::tuple<bool, bool, double>> seen;
  for (const Candidate& c : ranked) seen.insert({c.request.shiftColumns, c.request.rotated, c.request.partitionOffset});
  EXPECT_EQ(seen.size(), 68u);
  for (size_t i = 1; i < ranked.size(); ++i) {
    const Candidate& a = ranked[i - 1];
    const Candidate& b = ranked[i];
    ASSERT_GE(a.tubeCount, b.tubeCount) << i;
    if (a.tubeCount == b.tubeCount) {
      ASSERT_LE(a.balance.deviation, b.balance.deviation) << i;
      if (a.balance.deviation == b.balance.deviation) {
        ASSERT_LE(std::fabs(a.request.partitionOffset), std::fabs(b.request.partitionOffset)) << i;
      }
    }
  }
}

// The whole list of the worked request with its columns as laid out: unturned first (1690 tubes against
// 1634), each turn ranked by its deviation, equal deviations by the smaller shift.
TEST(RankCandidates, Worked12PassRequestInRankOrder) {
  const struct {
    bool rotated;
    int offset;     // hundredths of the limit radius
    int tubes;
    int deviation;  // hundredths of a per cent, rounded
  } expected[] = {
      {false, 0, 1690, 1124}, {false, -1, 1690, 1124}, {false, 1, 1690, 1124},
      {false, -2, 1690, 1124}, {false, 2, 1690, 1124}, {false, -3, 1690, 1124},
      {false, 3, 1690, 2071}, {false, 4, 1690, 2071}, {false, 5, 1690, 2071},
      {false, 6, 1690, 3065}, {false, 7, 1690, 3065}, {false, 8, 1690, 4059},
      {false, -4, 1686, 2028}, {false, -5, 1686, 2028}, {false, -6, 1686, 3025},
      {false, -7, 1686, 3025}, {false, -8, 1686, 4164}, {true, 0, 1634, 722},
      {true, -1, 1634, 722}, {true, 1, 1634, 722}, {true, -2, 1634, 722},
      {true, 2, 1634, 1750}, {true, 3, 1634, 1750}, {true, 4, 1634, 1750},
      {true, 5, 1634, 1750}, {true, -3, 1634, 1775}, {true, -4, 1634, 1775},
      {true, -5, 1634, 1775}, {true, 6, 1634, 3513}, {true, 7, 1634, 3513},
      {true, 8, 1634, 3513}, {true, -6, 1634, 3537}, {true, -7, 1634, 3537},
      {true, -8, 1634, 3537},
  };
  const std::vector<Candidate> ranked = Unshifted(RankCandidates(Worked12(), 2));
  ASSERT_EQ(ranked.size(), std::size(expected));
  for (size_t i = 0; i < ranked.size(); ++i) {
    const Candidate& c = ranked[i];
    EXPECT_FALSE(c.centred);
    EXPECT_EQ(c.request.rotated, expected[i].rotated) << i;
    EXPECT_EQ(std::lround(c.request.partitionOffset * 100), expected[i].offset) << i;
    EXPECT_EQ(c.tubeCount, expected[i].tubes) << i;
    EXPECT_EQ(std::lround(c.balance.deviation * 100), expected[i].deviation) << i;
  }
  // The turned layout at offset 0 is the worked one: 12 passes beginning 131, 136, 131, 146, 127, 146.
  EXPECT_EQ(ranked[17].balance.tubes, (std::vector<int>{131, 136, 131, 146, 127, 146, 146, 127, 146, 131, 136, 131}));
}

// The shell of a peer's automatic mode that beats a row on the axis and rows straddling it: the
// columns shifted off the vertical axis hold 202 tubes where the best of the others holds 199.
TEST(RankCandidates, ShiftedColumnsRankFirstWhereTheyHoldMore) {
  RequestTexts texts;
  texts.Ds = "540";
  texts.ss = "20";
  const std::vector<Candidate> ranked = RankCandidates(ReadRequest(texts, '.'), 2);
  ASSERT_EQ(ranked.size(), 8u);
  EXPECT_TRUE(ranked[0].centred);
  EXPECT_TRUE(ranked[0].shiftedColumns);
  EXPECT_EQ(ranked[0].tubeCount, LayoutTubes(ranked[0].request).tubeCount);
  EXPECT_GT(ranked[0].tubeCount, Unshifted(ranked)[0].tubeCount);
}

TEST(RankCandidates, ThreadsChangeNothing) {
  const std::vector<Candidate> one = RankCandidates(Worked12(), 1);
  const std::vector<Candidate> three = RankCandidates(Worked12(), 3);
  ASSERT_EQ(one.size(), three.size());
  for (size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(one[i].request.rotated, three[i].request.rotated) << i;
    EXPECT_EQ(one[i].request.partitionOffset, three[i].request.partitionOffset) << i;
    EXPECT_EQ(one[i].tubeCount, three[i].tubeCount) << i;
    EXPECT_EQ(one[i].balance.tubes, three[i].balance.tubes) << i;
  }
}

}  // namespace
}  // namespace ruvo::design
