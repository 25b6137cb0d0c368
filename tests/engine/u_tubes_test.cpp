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
  const std::string message = messages::kUTubeArrangement;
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
// Each U-tube is 2·1000 + π·50 mm long; the area counts that, half in each pass, not six 1 m tubes.
TEST(UTubes, HeatTransferAreaTakesTheDevelopedLengths) {
  const LayoutResult r = test::LayOut({.Ds = "200", .pass = "2", .tubeLength = "1000", .uTube = true});
  ASSERT_EQ(r.tubeCount, 6);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(OutsideTubeLength(r, k), 1000 + std::numbers::pi * 25) << k;
  const std::optional<HeatTransferArea> area = HeatTransferAreaOf(r, TubeCompartments(r));
  ASSERT_TRUE(area);
  const double perUTube = std::numbers::pi * 0.025 * (2 + std::numbers::pi * 0.05);  // m²
  EXPECT_NEAR(area->total, 3 * perUTube, 1e-12);
  ASSERT_EQ(area->perPass.size(), 2u);
  for (const double pass : area->perPass) EXPECT_NEAR(pass, 1.5 * perUTube, 1e-12);
  EXPECT_EQ(area->tubeLength, 1000);
}

}  // namespace
}  // namespace ruvo
