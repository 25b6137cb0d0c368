// The components laid out by rule: tie rods between the baffle cuts, dummy tubes in the lanes, the impingement
// plate's zone, a target tube count. Checked by their properties: counts, symmetry, places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/user_error.h"
#include "built/impingement.h"
#include "built_fixture.h"
#include "engine/compartments.h"
#include "export/script_writer.h"

namespace ruvo {
namespace {

using test::Build;
using test::HolesOf;
using test::Mirrored;
using test::With;

double OutermostHole(const LayoutResult& layout) {
  double r = 0;
  for (int k = 1; k <= layout.tubeCount; ++k) r = std::max(r, std::hypot(layout.Tube(k).x, layout.Tube(k).y));
  return r;
}

TEST(TieRods, TheStandardsNumberBetweenTheCutsSymmetricAboutBothAxes) {
  struct Case {
    const char* name;
    RequestTexts texts;
    int count;
    double diameter;
  };
  const Case cases[] = {
      {"DN 800, d0 25: six of 16", RequestTexts{}, 6, 16},
      {"DN 1600, d0 19: fourteen of 12", RequestTexts{.Ds = "1600", .d0 = "19", .Pt = "25"}, 14, 12},
      // No tube on either axis at the band's boundary: six cannot lie symmetric, so eight.
      {"4 passes", RequestTexts{.pass = "4"}, 8, 16},
      {"12 passes, turned", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12", .rotated = true}, 10, 12},
      {"2 passes, square", RequestTexts{.pass = "2", .pattern = 1}, 6, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutResult base = test::LayOut(c.texts);
    const BuiltLayout built = BuildTubeSheet(BaseLayout(base), With({.tieRods = TieRodRequest{}}));
    EXPECT_EQ(built.counts.tieRods, c.count);
    EXPECT_EQ(built.counts.tubes, base.tubeCount - c.count);
    EXPECT_EQ(built.tieRodDiameter, c.diameter);
    const std::set<test::Position> rods = HolesOf(built, HoleKind::TieRod);
    EXPECT_EQ(rods, Mirrored(rods, true, false));
    EXPECT_EQ(rods, Mirrored(rods, false, true));
    const BaseLayout index(base);
    const double edge = OutermostHole(base);
    const double cut = built.baffles.cutDistance;
    EXPECT_EQ(cut, 0.3 * base.LayoutShellDiameter) << "the diagram's cut when none is asked for";
    for (int k = 1; k <= built.layout.tubeCount; ++k) {
      if (built.Kind(k) != HoleKind::TieRod) continue;
      const CircleRecord& rod = built.layout.Tube(k);
      EXPECT_GE(index.Find(rod.x, rod.y), 0) << "a tie rod off the tube positions";
      EXPECT_EQ(rod.r, c.diameter / 2);
      EXPECT_LE(std::fabs(rod.y) + rod.r, cut) << "a tie rod in a baffle window";
      // On the band's boundary: near the rim or near a cut edge.
      EXPECT_LE(std::min(edge - std::hypot(rod.x, rod.y), cut - std::fabs(rod.y)), 3 * base.request.Pt)
          << "a tie rod off the band's boundary";
    }
  }
}

TEST(TieRods, AnOddNumberKeepsOneMirror) {
  const BuiltLayout built = Build(RequestTexts{}, With({.tieRods = TieRodRequest{5}}));
  EXPECT_EQ(built.counts.tieRods, 5);
  const std::set<test::Position> rods = HolesOf(built, HoleKind::TieRod);
  EXPECT_TRUE(rods == Mirrored(rods, true, false) || rods == Mirrored(rods, false, true));
}

TEST(DummyTubes, OnThePlatesAlongTheCrossFlowEveryFivePitchesClearOfTheHoles) {
  for (const char* pass : {"4", "6", "2-2"}) {
    SCOPED_TRACE(pass);
    const LayoutResult base = test::LayOut(RequestTexts{.Ds = "1200", .pass = pass});
    const BuiltLayout built = BuildTubeSheet(BaseLayout(base), With({.dummyTubes = DummyTubeRequest{}}));
    ASSERT_FALSE(built.dummyTubes.empty());
    EXPECT_EQ(built.layout.tubeCount, base.tubeCount) << "dummy tubes are no holes";
    const std::vector<LineRecord> plates = PartitionPlateLines(base);
    std::set<test::Position> dummies;
    std::vector<std::pair<size_t, double>> along;  // each dummy's plate and place along it
    const double d0 = base.request.d0;
    for (const CircleRecord& d : built.dummyTubes) {
      dummies.insert(test::At(d.x, d.y));
      // On a vertical plate's centre line (the cross-flow under horizontal cuts runs up and down),
      // within half a pitch of a whole or odd half number of spacings (5 pitches) from the x axis.
      const auto plate = std::find_if(plates.begin(), plates.end(), [&](const LineRecord& p) {
        const double halves = 2 * d.y / (5 * base.request.Pt);
        return p.x1 == p.x2 && d.x == p.x1 && d.y >= std::min(p.y1, p.y2) && d.y <= std::max(p.y1, p.y2) &&
               std::fabs(halves - std::round(halves)) * 2.5 * base.request.Pt <= base.request.Pt / 2 + 1e-9;
      });
      ASSERT_NE(plate, plates.end()) << d.x << ", " << d.y;
      along.push_back({static_cast<size_t>(plate - plates.begin()), d.y});
      EXPECT_LT(std::hypot(d.x, d.y), base.effectiveLimitRadius - d0 / 2);
      EXPECT_LE(std::fabs(d.y) + d0 / 2, built.baffles.cutDistance) << "in a baffle window";
      for (int k = 1; k <= base.tubeCount; ++k) {
        ASSERT_GE(std::hypot(base.Tube(k).x - d.x, base.Tube(k).y - d.y), d0 + 2 - 1e-9) << "a ligament below 2 mm";
      }
    }
    EXPECT_EQ(dummies, Mirrored(dummies, true, false));
    EXPECT_EQ(dummies, Mirrored(dummies, false, true));
    // Never closer than 4 pitches along a plate.
    for (const auto& [plateA, a] : along) {
      for (const auto& [plateB, b] : along) {
        if (plateA == plateB && a != b) {
          EXPECT_GE(std::fabs(a - b), 4 * base.request.Pt);
        }
      }
    }
  }
  // Lanes the cross-flow crosses (the horizontal one of 2 passes) and no lanes: none, and why.
  for (const char* pass : {"1", "2"}) {
    const BuiltLayout built = Build(RequestTexts{.pass = pass}, With({.dummyTubes = DummyTubeRequest{}}));
    EXPECT_TRUE(built.dummyTubes.empty()) << pass;
    EXPECT_EQ(built.emptyDummyLanes.size(), pass[0] == '2' ? 1u : 0u) << pass;
  }
}

TEST(Impingement, ClearsThePlatesZoneAndLeavesTheEscapeArea) {
  struct Case {
    RequestTexts texts;
    ImpingementRequest nozzle;
  };
  const Case cases[] = {
      {RequestTexts{}, {200, NozzleSide::Top}},
      {RequestTexts{}, {200, NozzleSide::Bottom}},
      {RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "2"}, {300, NozzleSide::Top}},
      {RequestTexts{.pass = "4", .pattern = 1}, {150, NozzleSide::Bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nozzle.nozzle);
    const LayoutResult base = test::LayOut(c.texts);
    const BuiltLayout built = BuildTubeSheet(BaseLayout(base), With({.impingement = c.nozzle}));
    ASSERT_TRUE(built.plate);
    const ImpingementPlate& plate = *built.plate;
    EXPECT_EQ(plate.right - plate.left, c.nozzle.nozzle + 50);
    EXPECT_GE(plate.EscapeArea(), plate.NozzleArea() * (1 - 1e-12));
    EXPECT_EQ(plate.top > 0, c.nozzle.side == NozzleSide::Top);
    const double R = base.LayoutShellDiameter / 2;
    EXPECT_LT(std::hypot(plate.right, std::max(std::fabs(plate.top), std::fabs(plate.bottom))), R);

    const double clearance = base.request.d0 / 2 + base.bs;
    int inZone = 0;
    for (int k = 1; k <= base.tubeCount; ++k) inZone += InImpingementZone(plate, base.Tube(k).x, base.Tube(k).y, clearance);
    EXPECT_GT(inZone, 0);
    EXPECT_EQ(built.counts.removed, inZone);
    for (int k = 1; k <= built.layout.tubeCount; ++k) {
      EXPECT_FALSE(InImpingementZone(plate, built.layout.Tube(k).x, built.layout.Tube(k).y, clearance));
    }
    const std::set<test::Position> tubes = HolesOf(built, HoleKind::Tube);
    EXPECT_EQ(tubes, Mirrored(tubes, true, false));
  }
}

TEST(Impingement, APlateTooLargeForTheShellIsRefused) {
  for (const double nozzle : {0.0, -5.0, 760.0, 2000.0}) {
    EXPECT_THROW(Build(RequestTexts{}, With({.impingement = ImpingementRequest{nozzle}})), UserError) << nozzle;
  }
}

TEST(TargetCount, ExactlyNOuterTubesGoSymmetricAndEvenOverThePasses) {
  struct Case {
    const char* name;
    RequestTexts texts;
    int target;
    bool bothAxes;  // the difference can go in groups symmetric about both axes
    int spread;     // the most one pass may lose beyond another
  };
  const Case cases[] = {
      {"475 to 450: one tube on the vertical axis goes alone", RequestTexts{}, 450, false, 0},
      {"475 to 451", RequestTexts{}, 451, true, 0},
      {"4 passes, 440 to 400", RequestTexts{.pass = "4"}, 400, true, 0},
      {"2 passes, 458 to 300", RequestTexts{.pass = "2"}, 300, true, 0},
      {"6 passes, 434 to 400", RequestTexts{.pass = "6"}, 400, true, 3},
      // The middle passes reach the edge only at its sides: they lose less.
      {"6 passes, turned, 1200 / 19 / 25", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "6", .rotated = true}, 1500, true, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutResult base = test::LayOut(c.texts);
    const BuiltLayout built = BuildTubeSheet(BaseLayout(base), With({.targetTubes = c.target}));
    EXPECT_EQ(built.counts.tubes, c.target);
    EXPECT_EQ(built.layout.tubeCount, c.target) << "removed holes are absent";
    const std::set<test::Position> tubes = HolesOf(built, HoleKind::Tube);
    EXPECT_EQ(tubes, Mirrored(tubes, true, false));
    if (c.bothAxes) {
      EXPECT_EQ(tubes, Mirrored(tubes, false, true));
    }

    // Outermost first: a removed tube lies in the outer ring (a pitch deep) of the tubes left, but
    // for the last group or two that make the count exact (an axis pair, one tube on an axis).
    const double outermostLeft = OutermostHole(built.layout);
    int inside = 0;
    for (int k = 1; k <= base.tubeCount; ++k) {
      const bool removed = !tubes.count(test::At(base.Tube(k).x, base.Tube(k).y));
      inside += removed && std::hypot(base.Tube(k).x, base.Tube(k).y) < outermostLeft - base.request.Pt;
    }
    EXPECT_LE(inside, 3);

    // Evenly over the passes: no pass loses much more than another.
    const std::vector<int> before = BalanceOf(base).tubes;
    const std::vector<int>& after = built.passTubes.tubes;
    ASSERT_EQ(before.size(), after.size());
    int most = 0, least = 1 << 30;
    for (size_t p = 0; p < before.size(); ++p) {
      most = std::max(most, before[p] - after[p]);
      least = std::min(least, before[p] - after[p]);
    }
    EXPECT_LE(most - least, c.spread);
  }
}

TEST(TargetCount, TieRodsTakeTheirPlacesBeforeTheCountIsMet) {
  const BuiltLayout built = Build(RequestTexts{}, With({.tieRods = TieRodRequest{}, .targetTubes = 450}));
  EXPECT_EQ(built.counts.tubes, 450);
  EXPECT_EQ(built.counts.tieRods, 6);
  const double edge = OutermostHole(built.layout);
  for (int k = 1; k <= built.layout.tubeCount; ++k) {
    if (built.Kind(k) == HoleKind::TieRod) {
      const CircleRecord& rod = built.layout.Tube(k);
      EXPECT_TRUE(built.baffles.Holds(rod.x, rod.y, rod.r));
      EXPECT_LE(std::min(edge - std::hypot(rod.x, rod.y), built.baffles.cutDistance - std::fabs(rod.y)), 3 * 32.0);
    }
  }
}

TEST(TargetCount, MoreThanTheLayoutHoldsLeavesItAsLaidOut) {
  const LayoutResult base = test::LayOut(RequestTexts{});
  const BuiltLayout built = BuildTubeSheet(BaseLayout(base), With({.targetTubes = 500}));
  EXPECT_EQ(built.counts.tubes, 475);
  EXPECT_FALSE(built.edited);
  EXPECT_EQ(FormatScript(built, 400, 400, 1), FormatScript(UneditedTubeSheet(base), 400, 400, 1));
}

}  // namespace
}  // namespace ruvo
