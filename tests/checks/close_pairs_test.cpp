// The bucket grid finds exactly the pairs a comparison of every pair finds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "checks/close_pairs.h"
#include "support/layout_fixture.h"

namespace ruvo::checks {
namespace {

// The reference compares every pair of tube numbers directly and keeps pairs strictly closer than
// Pt - 1e-9. The layouts include overlapping tubes and a pitch near half the field.
TEST(ClosePairs, SameAsEveryPairCompared) {
  const RequestTexts layouts[] = {
      {.pass = "6-3"},
      {.pass = "6-2", .pattern = 1},
      {.Ds = "300", .d0 = "25", .Pt = "20", .rotated = true},  // overlapping tubes
      {.Ds = "500", .d0 = "10", .Pt = "13", .pass = "12", .pattern = 1, .rotated = true},
      {.Ds = "420", .d0 = "19", .Pt = "150"},  // a pitch near half the field
  };
  for (const RequestTexts& texts : layouts) {
    const LayoutResult layout = test::LayOut(texts);
    const double Pt = layout.request.Pt;
    std::set<std::pair<int, int>> expected;
    double smallest = INFINITY;
    for (int a = 1; a <= layout.tubeCount; ++a) {
      for (int b = a + 1; b <= layout.tubeCount; ++b) {
        const double d = std::hypot(layout.Tube(a).x - layout.Tube(b).x, layout.Tube(a).y - layout.Tube(b).y);
        smallest = std::min(smallest, d);
        if (d < Pt - 1e-9) expected.emplace(a, b);
      }
    }
    const ClosePairs found = FindClosePairs(layout, Pt - 1e-9, Pt);
    const std::set<std::pair<int, int>> pairs(found.pairs.begin(), found.pairs.end());
    EXPECT_EQ(pairs, expected) << texts.pass;
    // The set would merge duplicates, so this size comparison catches a pair the grid reports
    // twice.
    EXPECT_EQ(found.pairs.size(), expected.size()) << "a pair seen twice: " << texts.pass;
    ASSERT_TRUE(found.smallest) << texts.pass;
    // The smallest distance is taken over every pair, not only the close ones, so the grid must
    // also find the nearest pair above the threshold.
    EXPECT_NEAR(*found.smallest, smallest, 1e-12) << texts.pass;
  }
}

TEST(ClosePairs, NoPairWithoutTwoTubes) {
  // A 20 mm shell holds no tube, so there is no pair and no smallest distance.
  EXPECT_FALSE(FindClosePairs(test::LayOut({.Ds = "20"}), 32, 32).smallest);
}

}  // namespace
}  // namespace ruvo::checks
