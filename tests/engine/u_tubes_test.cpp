// U-tube bundles: legs paired across the horizontal axis, the bend lane, the bend radii and the
// arrangements that can be one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "base/messages.h"
#include "built/u_tubes_as_built.h"
#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "engine/heat_transfer_area.h"
#include "engine/u_tubes.h"
#include "support/layout_fixture.h"
#include "support/user_error_matchers.h"

namespace ruvo {
namespace {

LayoutRequest UTubeRequest(const std::string& pass, int pattern = 0, bool rotated = false, double bendRadius = 0) {
  LayoutRequest request = test::Request({.pass = pass, .pattern = pattern, .rotated = rotated});
  request.uTube = true;
  request.bendRadius = bendRadius;
  return request;
}

// Every arrangement with a plate on the horizontal axis, every pattern, the default and a wide bend.
TEST(UTubes, LegsAreMirrorImagesOutsideTheBendLane) {
  for (const char* pass : {"2", "4", "8", "10", "12", "4-2", "6-2", "6-3"}) {
    for (int pattern = 0; pattern < 2; ++pattern) {
      for (const bool rotated : {false, true}) {
        for (const double bendRadius : {0.0, 80.0, 151.5}) {
          SCOPED_TRACE(std::string(pass) + " pattern " + std::to_string(pattern) + (rotated ? " rotated" : "") +
                       " R " + std::to_string(bendRadius));
          const LayoutResult r = LayoutTubes(UTubeRequest(pass, pattern, rotated, bendRadius));
          const double R = bendRadius > 0 ? bendRadius : 50;  // 2·d0 by default
          EXPECT_EQ(r.bendRadius, R);
          const std::vector<int> partners = UTubePartners(r);
          ASSERT_EQ(partners.size(), static_cast<size_t>(r.tubeCount));
          ASSERT_GT(r.tubeCount, 0);
          std::set<double> distances;
          for (int i = 0; i < r.tubeCount; ++i) {
            const CircleRecord& leg = r.Tube(i + 1);
            ASSERT_GE(std::fabs(leg.y), R);
            const int p = partners[static_cast<size_t>(i)];
            ASSERT_GE(p, 0);
            EXPECT_EQ(partners[static_cast<size_t>(p)], i);
            EXPECT_EQ(r.Tube(p + 1).x, leg.x);
            EXPECT_EQ(r.Tube(p + 1).y, -leg.y);
            distances.insert(std::fabs(leg.y));
          }
          EXPECT_EQ(r.tubeCount % 2, 0);
          // The bend radii are the distinct distances from the axis, and every U-tube has one.
          const std::vector<UTubeBend> radii = UTubeBends(UneditedTubeSheet(r));
          EXPECT_EQ(TotalsOf(radii).uTubes, r.tubeCount / 2);
          std::vector<double> radiusValues;
          int sum = 0;
          for (const UTubeBend& b : radii) radiusValues.push_back(b.radius), sum += b.uTubes;
          EXPECT_EQ(radiusValues, std::vector<double>(distances.begin(), distances.end()));
          EXPECT_EQ(sum, r.tubeCount / 2);
        }
      }
    }
  }
}

TEST(UTubes, ABendNarrowerThanThePlateLaneLeavesTheStraightLayout) {
  // d0/2 + bs = 22 for d0 25: a bend radius of 20 does not widen the central lane.
  for (const char* pass : {"2", "6-2", "12"}) {
    const LayoutResult straight = LayoutTubes(test::Request({.pass = pass}));
    const LayoutResult bent = LayoutTubes(UTubeRequest(pass, 0, false, 20));
    EXPECT_EQ(bent.CircleTable, straight.CircleTable) << pass;
    EXPECT_EQ(bent.legend, straight.legend) << pass;
  }
}

TEST(UTubes, AWiderBendTakesRowsFromTheCentre) {
  const LayoutResult narrow = LayoutTubes(UTubeRequest("2"));
  const LayoutResult wide = LayoutTubes(UTubeRequest("2", 0, false, 80));
  EXPECT_LT(wide.tubeCount, narrow.tubeCount);
  EXPECT_EQ(UTubeBends(UneditedTubeSheet(wide)).front().radius, 80);
  EXPECT_EQ(UTubeBends(UneditedTubeSheet(narrow)).front().radius, 50);
}

TEST(UTubes, ArrangementsWithoutAPlateOnTheHorizontalAxisAreRefused) {
  std::set<std::string> allowed;
  for (const ArrangementInfo& info : Arrangements()) {
    if (info.horizontalAxisPlate) {
      allowed.insert(std::string(info.text));
      continue;
    }
    EXPECT_USER_ERROR(LayoutTubes(UTubeRequest(std::string(info.text))), messages::kUTubeArrangement);
  }
  // The message names every arrangement that can be a U-tube bundle, and no other.
  const std::string message = messages::kUTubeArrangement.text();
  std::set<std::string> named;
  for (size_t at = message.find("：") + std::string("：").size(), next; at != std::string::npos; at = next) {
    next = message.find("、", at);
    named.insert(message.substr(at, next == std::string::npos ? next : next - at));
    if (next != std::string::npos) next += std::string("、").size();
  }
  EXPECT_EQ(named, allowed);
  EXPECT_EQ(allowed.size(), 8u);
  LayoutRequest unknown = UTubeRequest("2");
  unknown.passCode = 5;  // outside the table: no plate at all
  EXPECT_USER_ERROR(LayoutTubes(unknown), messages::kUTubeArrangement);
}

TEST(UTubes, BendRadiusMustBePositiveAndFinite) {
  for (const double bad : {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_USER_ERROR(LayoutTubes(UTubeRequest("2", 0, false, bad)), messages::kBendRadiusNotPositive);
  }
  RequestTexts texts;
  texts.pass = "2";
  texts.uTube = true;
  for (const char* typed : {"0", "-5"}) {
    texts.bendRadius = typed;
    EXPECT_USER_ERROR(ReadRequest(texts, '.'), messages::kBendRadiusNotPositive);
  }
  for (const char* unset : {"", "  ", "[默认]"}) {
    texts.bendRadius = unset;
    EXPECT_EQ(ReadRequest(texts, '.').bendRadius, 0) << unset;
  }
  texts.bendRadius = "62,5";
  EXPECT_EQ(ReadRequest(texts, ',').bendRadius, 62.5);
  // A straight-tube request keeps no bend radius, whatever the box holds.
  for (const char* ignored : {"abc", "-5", "80"}) {
    EXPECT_EQ(ReadRequest({.pass = "6", .bendRadius = ignored}, '.'), test::Request({.pass = "6"})) << ignored;
  }
  LayoutRequest straight = test::Request({.pass = "6"});
  straight.bendRadius = -1;
  EXPECT_EQ(LayoutTubes(straight).bendRadius, 0);
}

TEST(UTubes, BothLegsShareOneNumberInTheOrderGiven) {
  const LayoutResult r = LayoutTubes(UTubeRequest("4"));
  std::vector<int> order;
  for (int k = r.tubeCount; k >= 1; --k) order.push_back(k);
  const std::vector<int> numbers = UTubeNumbers(UneditedTubeSheet(r), order);
  const std::vector<int> partners = UTubePartners(r);
  std::map<int, int> uses;
  for (int i = 0; i < r.tubeCount; ++i) {
    ++uses[numbers[static_cast<size_t>(i)]];
    EXPECT_EQ(numbers[static_cast<size_t>(partners[static_cast<size_t>(i)])], numbers[static_cast<size_t>(i)]);
  }
  ASSERT_EQ(uses.size(), static_cast<size_t>(r.tubeCount / 2));
  EXPECT_EQ(uses.begin()->first, 1);
  EXPECT_EQ(uses.rbegin()->first, r.tubeCount / 2);
  for (const auto& [number, count] : uses) EXPECT_EQ(count, 2) << number;
  EXPECT_EQ(numbers[static_cast<size_t>(order.front()) - 1], 1);  // the first hole in the order gives 1
}

TEST(UTubes, StraightTubesHaveNoPairs) {
  const LayoutResult r = LayoutTubes(test::Request({.pass = "2"}));
  EXPECT_TRUE(UTubePartners(r).empty());
  EXPECT_TRUE(UTubeBends(UneditedTubeSheet(r)).empty());
}

// Ds 200, two passes: three U-tubes bent to 50 mm (legs at x -32, 0, 32 and y ±50), 1 m straight.
// GB 151's heat-transfer area counts the six straight legs of 1 m, three in each pass, not the bends.
TEST(UTubes, HeatTransferAreaCountsTheStraightLegsOnly) {
  const LayoutResult r = test::LayOut({.Ds = "200", .pass = "2", .tubeLength = "1000", .uTube = true});
  ASSERT_EQ(r.tubeCount, 6);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(OutsideTubeLength(r, k), 1000) << k;
  const std::optional<HeatTransferArea> area = HeatTransferAreaOf(r, TubeCompartments(r));
  ASSERT_TRUE(area);
  const double perLeg = std::numbers::pi * 0.025 * 1;  // m²
  EXPECT_NEAR(area->total, 6 * perLeg, 1e-12);
  ASSERT_EQ(area->perPass.size(), 2u);
  for (const double pass : area->perPass) EXPECT_NEAR(pass, 3 * perLeg, 1e-12);
  EXPECT_EQ(area->tubeLength, 1000);
}

// Without a radius of its own a U-tube bundle bends to GB 151's smallest radius for its tubes (the
// layout command reads it from the data file), which lies above 2·d0 for 14, 19, 22, 32 and 57 mm.
TEST(UTubes, TheDefaultBendRadiusIsTheStandardsForTheTubes) {
  const struct {
    const char* d0;
    const char* Pt;
    double R;
  } cases[] = {{"10", "14", 20}, {"14", "19", 30}, {"19", "25", 40}, {"22", "28", 45}, {"25", "32", 50},
               {"32", "40", 65}, {"38", "48", 76}, {"57", "72", 115}, {"18", "23", 36}};
  for (const auto& c : cases) {
    const LayoutResult r = test::LayOut({.Ds = "1000", .d0 = c.d0, .Pt = c.Pt, .pass = "2", .uTube = true});
    EXPECT_EQ(r.bendRadius, c.R) << c.d0;
    double innermost = INFINITY;
    for (int k = 1; k <= r.tubeCount; ++k) innermost = std::fmin(innermost, std::fabs(r.Tube(k).y));
    // The innermost bends span the central lane: 2·R or more between the centres across it.
    EXPECT_GE(2 * innermost, 2 * c.R) << c.d0;
  }
  // A typed radius is laid out as typed, tighter than the standard's or not.
  EXPECT_EQ(test::LayOut({.d0 = "19", .Pt = "25", .pass = "2", .uTube = true, .bendRadius = "30"}).bendRadius, 30);
  // Without the standard's radius (a caller that gives none) the rule outside the table holds.
  EXPECT_EQ(LayoutTubes(ReadRequest({.d0 = "19", .Pt = "25", .pass = "2", .uTube = true}, '.')).bendRadius, 38);
}

// The two legs of a U-tube lie in consecutive passes of the flow, 1 and 2, 3 and 4, ...: the bend is
// the turn between them. Every pass holds legs.
TEST(UTubes, LegsLieInConsecutivePasses) {
  for (const char* pass : {"2", "4", "8", "10", "12", "4-2", "6-2", "6-3"}) {
    for (const int pattern : {0, 1}) {
      SCOPED_TRACE(std::string(pass) + " pattern " + std::to_string(pattern));
      const LayoutResult r = test::LayOut({.Ds = "1000", .d0 = "19", .Pt = "25", .pass = pass, .pattern = pattern, .uTube = true});
      const std::vector<int> passes = TubeCompartments(r);
      const std::vector<int> partners = UTubePartners(r);
      std::set<int> seen;
      for (int i = 0; i < r.tubeCount; ++i) {
        const int a = passes[static_cast<size_t>(i)];
        const int b = passes[static_cast<size_t>(partners[static_cast<size_t>(i)])];
        ASSERT_EQ(std::min(a, b) % 2, 1) << "hole " << i + 1;
        ASSERT_EQ(std::max(a, b), std::min(a, b) + 1) << "hole " << i + 1;
        seen.insert(a);
      }
      EXPECT_EQ(static_cast<int>(seen.size()), r.passes);
    }
  }
}

// Four passes: down the left, across the channel at the bottom, up the right, so that each turn in
// the channel joins neighbouring compartments. Straight tubes keep reading order.
TEST(UTubes, FourPassesFollowTheFlowAroundTheSheet) {
  const auto quadrants = [](const LayoutResult& r) {
    std::vector<std::string> where(static_cast<size_t>(r.passes));
    for (const CompartmentLabel& label : CompartmentLabels(r, TubeCompartments(r))) {
      where[static_cast<size_t>(label.compartment - 1)] =
          std::string(label.y > 0 ? "upper " : "lower ") + (label.x < 0 ? "left" : "right");
    }
    return where;
  };
  EXPECT_EQ(quadrants(test::LayOut({.pass = "4", .uTube = true})),
            (std::vector<std::string>{"upper left", "lower left", "lower right", "upper right"}));
  EXPECT_EQ(quadrants(test::LayOut({.pass = "4"})),
            (std::vector<std::string>{"upper left", "upper right", "lower left", "lower right"}));
}

// The circle as drawn can reach up to half a pixel beyond GB 151's limit circle Ds/2 - ss; a U-tube
// bundle keeps every hole inside both.
TEST(UTubes, EveryHoleLiesInsideTheLimitCircle) {
  const RequestTexts cases[] = {
      {.Ds = "1000", .d0 = "19", .Pt = "25", .pass = "4"},
      {.Ds = "1000", .d0 = "19", .Pt = "25", .pass = "8", .rotated = true},
      {.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "6-2"},
      {.Ds = "900", .pass = "4-2", .pattern = 1},
      {.Ds = "600", .pass = "2", .rotated = true},
      {.Ds = "1500", .d0 = "25", .Pt = "32", .pass = "10"},
      {.Ds = "325", .d0 = "19", .Pt = "25", .pass = "2"},
  };
  for (RequestTexts texts : cases) {
    texts.uTube = true;
    const LayoutResult r = test::LayOut(texts);
    const double limit = r.LayoutShellDiameter / 2 - r.ss;
    const double drawn = r.effectiveLimitRadius;
    ASSERT_GT(r.tubeCount, 0) << texts.Ds << " " << texts.pass;
    for (int k = 1; k <= r.tubeCount; ++k) {
      const double reach = std::hypot(r.Tube(k).x, r.Tube(k).y) + r.Tube(k).r;
      ASSERT_LE(reach, limit + 1e-9) << texts.Ds << " " << texts.pass << " hole " << k;
      ASSERT_LE(reach, drawn + 1e-9) << texts.Ds << " " << texts.pass << " hole " << k;
    }
  }
}

}  // namespace
}  // namespace ruvo
