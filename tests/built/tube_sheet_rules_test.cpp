// The GB 151 tie-rod values the tube sheet is built by.
#include <gtest/gtest.h>

#include "built/tube_sheet_rules.h"
#include "standards/gb151.h"
#include "standards/standards_data.h"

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

// The rules are the data file's values, not a copy of them: a corrected value is the one used.
TEST(TubeSheetRules, FollowTheValuesTheyAreGiven) {
  standards::Gb151 values = standards::Gb151Values();
  values.tieRodCount.columns.back().counts[2] = 8;  // 16 mm rods, 700 <= DN < 900
  values.tieRodDiameter.bands.back().diameter = 18;
  values.dummyTubes.everyPitchesFrom = 3;
  values.dummyTubes.everyPitchesTo = 7;
  values.dummyTubes.everyPitchesDefault = 4;
  values.impingement.plateMarginOverNozzle = 60;
  values.impingement.setBackFraction = 0.3;
  values.impingement.neededAboveRhoV2SinglePhase = 4000;
  values.impingement.neededAboveRhoV2OtherLiquids = 1500;
  const Gb151TubeSheetRules rules(values);
  EXPECT_EQ(rules.MinimumTieRods(800, 16), 8);
  EXPECT_EQ(rules.MinimumTieRods(800, 18), 8);  // past the thickest column: that column
  EXPECT_EQ(rules.TieRodDiameter(25), 18);
  const DummyTubeSpacing spacing = rules.DummyTubes();
  EXPECT_EQ(spacing.least, 3);
  EXPECT_EQ(spacing.most, 7);
  EXPECT_EQ(spacing.usual, 4);
  EXPECT_EQ(rules.ImpingementPlateMargin(), 60);
  EXPECT_EQ(StandardTubeSheetRules().ImpingementPlateMargin(), 50);
  EXPECT_EQ(rules.ImpingementSetBackFraction(), 0.3);
  EXPECT_EQ(StandardTubeSheetRules().ImpingementSetBackFraction(), 0.25);
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::Clean), 4000);
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::Liquid), 1500);
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::TwoPhase), std::nullopt);
}

}  // namespace
}  // namespace ruvo
