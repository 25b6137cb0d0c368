// The GB 151 tie-rod values the tube sheet is built by.
#include <gtest/gtest.h>

#include "built/tube_sheet_rules.h"

namespace ruvo {
namespace {

TEST(TubeSheetRules, TieRodDiameterByTubeDiameter) {
  const std::pair<double, std::optional<double>> cases[] = {
      {9, std::nullopt}, {10, 10}, {14, 10}, {16, 12}, {19, 12}, {24.9, 12}, {25, 16}, {57, 16}, {60, std::nullopt}};
  for (const auto& [d0, diameter] : cases) EXPECT_EQ(StandardTubeSheetRules().TieRodDiameter(d0), diameter) << d0;
}

TEST(TubeSheetRules, LeastNumberByShellAndDiameterAtTheBandLimits) {
  struct Case {
    double DN, diameter;
    std::optional<int> least;
  };
  const Case cases[] = {
      {399, 16, 4},   {400, 16, 4},   {800, 16, 6},   {899, 16, 6},  {900, 16, 6},  {1600, 12, 14},
      {1600, 10, 18}, {1600, 14, 14}, {1600, 20, 10},  {5999, 10, 178}, {6000, 10, std::nullopt},
      {800, 8, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardTubeSheetRules().MinimumTieRods(c.DN, c.diameter), c.least) << c.DN << " / " << c.diameter;
  }
}

}  // namespace
}  // namespace ruvo
