// Pass-partition lanes: the worked counts, and properties that catch a wrong hook without restating it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/arrangement.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

using test::LayOut;
using test::Request;

// A tubes value of -1 skips the tube-count check for that case.
TEST(PartitionLanes, WorkedLayouts) {
  const struct {
    const char* pass;
    int pattern;
    const char* Pt;
    int tubes, band, innerBand;
  } cases[] = {
      {"1", 0, "32", 475, 0, 0},
      {"6", 0, "32", 434, 150, 0},
      {"8-2", 0, "32", 418, 346, 110},
      // Square at 43.5: no row meets the main lane of 4-3, so its axis plate runs through the field.
      {"4-3", 1, "43.5", -1, 0, 0},
  };
  for (const auto& c : cases) {
    const LayoutResult r = LayOut(Request({.Pt = c.Pt, .pass = c.pass, .pattern = c.pattern})).result;
    if (c.tubes >= 0) {
      EXPECT_EQ(r.tubeCount, c.tubes) << c.pass;
    }
    EXPECT_EQ(r.BandCount, c.band) << c.pass;
    EXPECT_EQ(r.InnerBandCount, c.innerBand) << c.pass;
    if (std::string(c.pass) == "4-3") {
      // 22 is d0/2 + bs at the defaults (12.5 + 9.5), so no tube reaches into the lane of the
      // vertical axis plate anywhere in the field.
      for (int k = 1; k <= r.tubeCount; ++k) EXPECT_GE(std::fabs(r.Tube(k).x), 22) << k;
    }
  }
}

TEST(PartitionLanes, PassSixRowAtTheLaneStaysAndTheNextLiesALaneWidthAbove) {
  const LayoutResult r = LayOut(Request({.pass = "6"})).result;
  std::set<double> rows;
  for (int k = 1; k <= r.tubeCount; ++k) rows.insert(r.Tube(k).y);
  // The row pitch of the triangular pattern at Pt 32 is 32·√3/2 ≈ 27.71 mm, so the fourth row lies
  // at ≈ 83.14 mm.
  const double dy = std::sqrt(3.0) * 32 / 2;
  const double fourth = 3 * dy;  // about 83 mm: meets the lane at about 100 mm, pending
  // The row must be present at exactly 3·dy; it is not shifted by the lane.
  ASSERT_TRUE(rows.count(fourth));
  const auto next = rows.upper_bound(fourth);
  ASSERT_NE(next, rows.end());
  // Unshifted, the next row would lie at 4·dy ≈ 110.85; it lies instead 44 mm above, which is d0 +
  // 2·bs.
  EXPECT_DOUBLE_EQ(*next - fourth, 44);
}

const char* const kAllPasses[] = {"1", "2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"};

struct Variant {
  int pattern;
  bool rotated;
  bool centred;
};
// Four centred variants cover both patterns with and without rotation, and two variants are
// off-centre.
const Variant kVariants[] = {{0, false, true}, {0, true, true}, {1, false, true}, {1, true, true},
                             {0, false, false}, {1, true, false}};

TEST(PartitionLanes, EveryLayoutIsSymmetricUnderBothMirrorsWithoutDuplicates) {
  for (const char* pass : kAllPasses) {
    for (const Variant& v : kVariants) {
      const LayoutResult r = LayOut(Request({.pass = pass, .pattern = v.pattern, .rotated = v.rotated, .centred = v.centred}), false).result;
      std::set<std::pair<double, double>> centres;
      for (int k = 1; k <= r.tubeCount; ++k) centres.insert({r.Tube(k).x, r.Tube(k).y});
      // The set merges centres that are exactly equal, so a smaller set means two tubes share a
      // centre.
      EXPECT_EQ(centres.size(), static_cast<size_t>(r.tubeCount)) << pass << " duplicates";
      for (const auto& [x, y] : centres) {
        // The mirrors are matched by exact double equality, so the walk must produce exact
        // negations of each coordinate.
        EXPECT_TRUE(centres.count({-x, y}) && centres.count({x, -y}))
            << pass << " pattern " << v.pattern << " rotated " << v.rotated << " at " << x << "," << y;
      }
    }
  }
}

// Distinct row heights y >= 0 of a layout.
std::vector<double> RowHeights(const LayoutResult& r) {
  // The set returns heights in ascending order, which RowsAround relies on; the row at y = 0 is
  // included.
  std::set<double> rows;
  for (int k = 1; k <= r.tubeCount; ++k) {
    if (r.Tube(k).y >= 0) rows.insert(r.Tube(k).y);
  }
  return {rows.begin(), rows.end()};
}

// At the defaults this is 44 mm.
constexpr double kLaneWidth = 25 + 2 * 9.5;  // d0 + 2 bs of the default entries
constexpr double kHalfLane = kLaneWidth / 2;  // d0/2 + bs

// The last row height at or below a lane at `height`, and the first above it.
std::pair<double, double> RowsAround(const std::vector<double>& rows, double height) {
  // -1 marks "none found", which works because every value passed in is at least 0; for example,
  // rows {0, 27.7, 55.4} at height 40 give {27.7, 55.4}.
  double below = -1, above = -1;
  for (double y : rows) {
    // Values come in ascending order, so the last assignment leaves the highest value at or below
    // the height.
    if (y <= height) below = y;
    if (y > height && above < 0) above = y;
  }
  return {below, above};
}

int TubesWithin(const LayoutResult& r, double height) {
  int count = 0;
  // Counts both mirrors and the row on the axis, that is every tube with |y| ≤ height.
  for (int k = 1; k <= r.tubeCount; ++k) count += std::fabs(r.Tube(k).y) <= height;
  return count;
}

TEST(PartitionLanes, HorizontalLanesKeepTheClearanceAndBoundTheBands) {
  std::map<std::string, std::vector<double>> laneFractions;
  for (const ArrangementInfo& info : Arrangements()) {
    if (info.mainLane != 0) laneFractions[std::string(info.text)].push_back(info.mainLane);
    if (info.innerLane != 0) laneFractions[std::string(info.text)].push_back(info.innerLane);
  }
  // These nine arrangements match the banded list in the legend tests.
  ASSERT_EQ(laneFractions.size(), 9u);
  int checkedLanes = 0;
  for (const Variant& v : kVariants) {
    for (const auto& [pass, fractions] : laneFractions) {
      const LayoutResult r = LayOut(Request({.pass = pass, .pattern = v.pattern, .rotated = v.rotated, .centred = v.centred}), false).result;
      const std::vector<double> rows = RowHeights(r);
      const int counters[] = {r.BandCount, r.InnerBandCount};
      for (size_t lane = 0; lane < fractions.size(); ++lane) {
        if (counters[lane] < 1) continue;  // the rows never met this lane
        // The lane's height in millimetres is its fraction of the limit radius.
        const auto [below, above] = RowsAround(rows, fractions[lane] * r.effectiveLimitRadius);
        SCOPED_TRACE(pass + " pattern " + std::to_string(v.pattern) + " rotated " + std::to_string(v.rotated));
        ASSERT_GE(below, 0);
        ASSERT_GT(above, 0);
        // A plate between the two rows keeps bs from both.
        EXPECT_NEAR(above - below, kLaneWidth, 1e-9);
        // The counter holds exactly the tubes between the lane and its mirror.
        EXPECT_EQ(counters[lane], TubesWithin(r, below));
        ++checkedLanes;
      }
    }
  }
  EXPECT_GT(checkedLanes, 40);
}

TEST(PartitionLanes, PlatesOnTheAxesKeepTheirLanesEmpty) {
  std::set<std::string> horizontalPlate, verticalPlateEverywhere;
  for (const ArrangementInfo& info : Arrangements()) {
    if (info.horizontalAxisPlate) horizontalPlate.insert(std::string(info.text));
    if (info.verticalPlate == VerticalPlate::FromFirstRow) verticalPlateEverywhere.insert(std::string(info.text));
  }
  for (const Variant& v : kVariants) {
    for (const char* pass : kAllPasses) {
      const LayoutResult r = LayOut(Request({.pass = pass, .pattern = v.pattern, .rotated = v.rotated, .centred = v.centred}), false).result;
      SCOPED_TRACE(std::string(pass) + " pattern " + std::to_string(v.pattern) + " rotated " +
                   std::to_string(v.rotated));
      // 1e9 stands for "no tube yet"; any real coordinate replaces it.
      double lowestRow = 1e9, nearestColumn = 1e9;
      for (int k = 1; k <= r.tubeCount; ++k) {
        lowestRow = std::min(lowestRow, std::fabs(r.Tube(k).y));
        nearestColumn = std::min(nearestColumn, std::fabs(r.Tube(k).x));
      }
      if (horizontalPlate.count(pass)) {
        // Exact equality: the rows nearest the horizontal plate sit at exactly d0/2 + bs, 22 mm.
        EXPECT_EQ(lowestRow, kHalfLane);
      }
      if (verticalPlateEverywhere.count(pass)) {
        // Columns only need to stay at least d0/2 + bs away, with rounding slack.
        EXPECT_GE(nearestColumn, kHalfLane - 1e-9);
      }
    }
  }
}

TEST(PartitionLanes, CentralColumnLaneOfTenAndTwelve) {
  // In the rows between the main lanes, the tubes either side of the column lane are
  // dx + d0/2 + bs apart.
  for (const char* pass : {"10", "12"}) {
    for (int pattern : {0, 1}) {
      const LayoutResult r = LayOut(Request({.pass = pass, .pattern = pattern}), false).result;
      ASSERT_GT(r.BandCount, 0);
      const double lane = FindArrangement(r.request.passCode)->centralColumn * r.effectiveLimitRadius;
      std::map<double, std::vector<double>> columnsByRow;
      // Entries 2 to BandCount + 1 are the first BandCount tubes, the rows between the main lanes;
      // the second bound keeps the loop within the tubes that exist.
      for (int k = 2; k <= r.BandCount + 1 && k - 1 <= r.tubeCount; ++k) {
        const CircleRecord& t = r.CircleTable[k];
        // One quadrant is enough, because the mirror test covers the rest.
        if (t.x >= 0 && t.y >= 0) columnsByRow[t.y].push_back(t.x);
      }
      int rowsChecked = 0;
      for (auto& [y, xs] : columnsByRow) {
        std::sort(xs.begin(), xs.end());
        // RowsAround is reused on the sorted x values of one row to find the columns either side
        // of the lane.
        const auto [left, right] = RowsAround(xs, lane);
        // A row with no tube on one side of the lane is skipped.
        if (left < 0 || right < 0) continue;
        // At Pt 32 the expected gap is 32 + 22 = 54 mm between centres.
        EXPECT_NEAR(right - left, 32 + kHalfLane, 1e-9) << pass << " pattern " << pattern << " row " << y;
        ++rowsChecked;
      }
      EXPECT_GT(rowsChecked, 3);
    }
  }
}

TEST(PartitionLanes, OuterColumnLaneOfTwelveFollowsTheOffset) {
  auto nearestAboveLane = [](double offset) {
    LayoutRequest request = Request({.pass = "12"});
    request.partitionOffset = offset;
    const LayoutResult r = LayOut(request, false).result;
    // The lane shifts with the offset by the same fraction of the limit radius.
    const double lane = (InfoOf(Arrangement::P12).outerColumn + offset) * r.effectiveLimitRadius;
    double nearest = 1e9;
    // Entries after the band tubes hold the outer part, where the outer column lane lies.
    for (int k = r.BandCount + 2; k <= r.tubeCount + 1; ++k) {
      const double x = r.CircleTable[k].x;
      if (x > lane) nearest = std::min(nearest, x - lane);
    }
    // The whole table is returned so that the two offsets can be compared.
    return std::make_pair(nearest, r.CircleTable);
  };
  const auto [nearLow, countLow] = nearestAboveLane(-0.08);
  const auto [nearHigh, countHigh] = nearestAboveLane(0.08);
  // One millimetre of slack below d0/2 + bs is allowed.
  EXPECT_GE(nearLow, kHalfLane - 1);   // the tube beyond the lane keeps clear of it
  EXPECT_GE(nearHigh, kHalfLane - 1);
  EXPECT_NE(countLow, countHigh);  // the lane moved the outer tubes
  // The offset moves no other arrangement, 10 included.
  LayoutRequest ten = Request({.pass = "10"});
  ten.partitionOffset = 0.08;
  // Pass 10 must give an identical table whether or not the offset is set.
  EXPECT_EQ(LayOut(ten, false).result.CircleTable, LayOut(Request({.pass = "10"}), false).result.CircleTable);
}

}  // namespace
}  // namespace ruvo
