// The built-in GB 151 values: the tables as published, and the rules for sizes outside them.
#include <gtest/gtest.h>

#include <optional>

#include "standards/standards_data.h"

namespace ruvo::standards {
namespace {

// Loaded once, with no file given, on the first call; every test here shares the one copy.
const Gb151& BuiltIn() {
  static const Gb151 values = LoadGb151(std::nullopt);
  return values;
}

// Sizes in the table give its pitch; others get 1.25·d0: 24 → 30, 8 → 10, 60 → 75.
TEST(Gb151Values, MinimumPitchFromTheTableElseOneAndAQuarterDiameters) {
  const struct {
    double d0, pitch;
  } cases[] = {{10, 14}, {14, 19}, {19, 25}, {25, 32}, {38, 48}, {57, 72}, {24, 30}, {8, 10}, {60, 75}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(BuiltIn().MinimumPitch(c.d0), c.pitch) << c.d0;
  // A row added to or lost from the data file changes this count of 16 and fails here.
  EXPECT_EQ(BuiltIn().minimumPitch.rows.size(), 16u);
}

// 10, 14.5 and 25 are band ends that are included, as is 57; 14 still takes the 10 mm rod, while
// 9.9 below the first band and 58 beyond the last get none.
TEST(Gb151Values, TieRodDiameterByBandWithItsEnds) {
  const struct {
    double d0;
    std::optional<double> rod;
  } cases[] = {{9.9, std::nullopt}, {10, 10}, {14, 10}, {14.5, 12}, {24.9, 12}, {25, 16}, {57, 16}, {58, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(BuiltIn().TieRodDiameter(c.d0), c.rod) << c.d0;
}

// The count depends on both the DN band and the rod: 399 → 4 but 400 → 6, so a band's upper limit
// is excluded; 6000 lies past the last band, and a 14 mm rod has no column.
TEST(Gb151Values, TieRodCountByShellBandAndRodDiameter) {
  const struct {
    double DN, rod;
    std::optional<int> count;
  } cases[] = {{300, 10, 4},    {399, 12, 4},      {400, 10, 6},     {800, 16, 6},  {1799, 16, 10},
               {1800, 16, 12},  {5999, 10, 178},   {6000, 10, std::nullopt}, {800, 14, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(BuiltIn().MinimumTieRods(c.DN, c.rod), c.count) << c.DN << " " << c.rod;
}

// Every row of the table where the rule of 2·d0 falls short or lies exactly on it, and sizes outside.
TEST(Gb151Values, UBendRadiusFromTheTableElseTwoDiameters) {
  // Tabled values above 2·d0 (14 → 30, 19 → 40, 22 → 45) and on it (10 → 20, 25 → 50); 18, 8 and
  // 60 aren't in the table and get 2·d0.
  const struct {
    double d0, radius;
  } cases[] = {{10, 20}, {14, 30}, {16, 32}, {19, 40}, {22, 45}, {25, 50}, {32, 65}, {38, 76},
               {57, 115}, {18, 36}, {8, 16}, {60, 120}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(BuiltIn().UBendMinimumRadius(c.d0), c.radius) << c.d0;
  EXPECT_EQ(BuiltIn().uBend.rows.size(), 16u);
}

// Single values beside the tables; ImpingementPlateSize(200) gives 250.
TEST(Gb151Values, RulesOfThumb) {
  EXPECT_EQ(BuiltIn().dummyTubes.everyPitchesFrom, 4);
  EXPECT_EQ(BuiltIn().dummyTubes.everyPitchesTo, 6);
  EXPECT_EQ(BuiltIn().dummyTubes.everyPitchesDefault, 5);
  EXPECT_DOUBLE_EQ(BuiltIn().UBendMinimumRadius(25), 50);
  EXPECT_DOUBLE_EQ(BuiltIn().ImpingementPlateSize(200), 250);
  EXPECT_DOUBLE_EQ(BuiltIn().impingement.setBackFraction, 0.25);
  EXPECT_DOUBLE_EQ(BuiltIn().impingement.neededAboveRhoV2SinglePhase, 2232);
  EXPECT_DOUBLE_EQ(BuiltIn().impingement.neededAboveRhoV2OtherLiquids, 744);
  EXPECT_DOUBLE_EQ(BuiltIn().mechanicalCleaning.minimumLigament, 6.4);
  EXPECT_EQ(BuiltIn().sealingStrips.onePairBelowPitches, 6);
  EXPECT_DOUBLE_EQ(BuiltIn().baffleHoles.spanAtMost, 900);
  EXPECT_DOUBLE_EQ(BuiltIn().baffleHoles.clearanceWithin, 0.4);
  EXPECT_DOUBLE_EQ(BuiltIn().baffleHoles.clearanceBeyond, 0.7);
  EXPECT_DOUBLE_EQ(BuiltIn().baffleHoles.tieRodClearance, 1);
}

// The groove is the partition plate's thickness for the band plus 2 mm wide, 4 mm deep; a band holds
// every DN below its limit.
TEST(Gb151Values, PartitionGroovesByShellDiameter) {
  // 4200 is the largest DN with a groove, and 4201 gets none; 600 and 601 fall in different bands.
  const struct {
    double DN;
    std::optional<PartitionGrooveSize> groove;
  } cases[] = {{325, PartitionGrooveSize{10, 4}},  {600, PartitionGrooveSize{10, 4}},  {601, PartitionGrooveSize{12, 4}},
               {1200, PartitionGrooveSize{12, 4}}, {1500, PartitionGrooveSize{16, 4}}, {4200, PartitionGrooveSize{18, 4}},
               {4201, std::nullopt}};
  // The optional is compared by value, so PartitionGrooveSize must support ==.
  for (const auto& c : cases) EXPECT_EQ(BuiltIn().PartitionGroove(c.DN), c.groove) << c.DN;
}

// A source is checked only by length: an empty or short placeholder fails, but its wording is
// never checked.
TEST(Gb151Values, EveryTableNamesItsSource) {
  const Gb151& v = BuiltIn();
  for (const std::string* source : {&v.minimumPitch.source, &v.minimumPitch.otherDiametersSource,
                                    &v.mechanicalCleaning.source, &v.tieRodDiameter.source, &v.tieRodCount.source,
                                    &v.dummyTubes.source, &v.sealingStrips.source, &v.uBend.source,
                                    &v.uBend.otherDiametersSource,
                                    &v.impingement.source, &v.impingement.setBackSource,
                                    &v.impingement.neededSource, &v.baffleHoles.source, &v.baffleHoles.tieRodSource,
                                    &v.partitionGrooves.source}) {
    EXPECT_GT(source->size(), 20u);
  }
}

}  // namespace
}  // namespace ruvo::standards
