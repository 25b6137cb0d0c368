// A U-tube bundle's tube sheet as built: a target count takes whole U-tubes away, never one leg.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built/u_tubes_as_built.h"
#include "built_fixture.h"

namespace ruvo {
namespace {

using test::With;

TEST(UTubeSheet, ATargetCountRemovesWholeUTubes) {
  const struct {
    RequestTexts texts;
    int target;
    int tubes;  // left: the target, or one more for an odd target
  } cases[] = {
      {{.Ds = "900", .pass = "4-2"}, 509, 510},  // 510 laid out: none goes
      {{.Ds = "900", .pass = "4-2"}, 481, 482},
      {{.pass = "2"}, 400, 400},
      {{.pass = "4"}, 351, 352},
      {{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "6-2", .rotated = true}, 1501, 1502},
      {{.Ds = "1000", .d0 = "19", .Pt = "25", .pass = "8", .pattern = 1}, 777, 778},
  };
  for (const auto& c : cases) {
    RequestTexts texts = c.texts;
    texts.uTube = true;
    SCOPED_TRACE(texts.Ds + " " + texts.pass + " to " + std::to_string(c.target));
    const BuiltLayout built = test::Build(texts, With({.targetTubes = c.target}));
    EXPECT_EQ(built.counts.tubes, c.tubes);
    // Every tube has its other leg, a tube too: the summary's U-tubes are the bend schedule's.
    const std::vector<int> legs = UTubeLegs(built);
    for (int k = 1; k <= built.layout.tubeCount; ++k) {
      ASSERT_GE(legs[static_cast<size_t>(k) - 1], 0) << "hole " << k;
    }
    EXPECT_EQ(2 * TotalsOf(UTubeBends(built)).uTubes, built.counts.tubes);
    // Both legs of a U-tube lie in consecutive passes: each pair of passes holds as many tubes.
    const std::vector<int>& passTubes = built.passTubes.tubes;
    for (size_t p = 0; p + 1 < passTubes.size(); p += 2) EXPECT_EQ(passTubes[p], passTubes[p + 1]) << p + 1;
  }
}

// A U-tube with a leg under the impingement plate goes whole, at the top or the bottom nozzle.
TEST(UTubeSheet, TheImpingementPlateTakesWholeUTubes) {
  for (const NozzleSide side : {NozzleSide::Top, NozzleSide::Bottom}) {
    const BuiltLayout built = test::Build({.pass = "4", .uTube = true}, With({.impingement = ImpingementRequest{200, side}}));
    EXPECT_GT(built.counts.removed, 0);
    EXPECT_EQ(built.counts.removed % 2, 0);
    EXPECT_EQ(2 * TotalsOf(UTubeBends(built)).uTubes, built.counts.tubes);
    const std::vector<int>& passTubes = built.passTubes.tubes;
    for (size_t p = 0; p + 1 < passTubes.size(); p += 2) EXPECT_EQ(passTubes[p], passTubes[p + 1]) << p + 1;
  }
}

}  // namespace
}  // namespace ruvo
