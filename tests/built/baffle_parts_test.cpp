// The parts that hang on the baffles, over random layouts and random combinations of components:
// every part stands where the baffles can hold it, or the tube sheet says why it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "base/user_error.h"
#include "built/bundle_figures.h"
#include "built/dummy_tubes.h"
#include "built_fixture.h"
#include "checks/layout_checks.h"
#include "export/drilling_list.h"
#include "standards/standards_data.h"

namespace ruvo {
namespace {

const char* const kPasses[] = {"1", "2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"};

struct Combination {
  RequestTexts texts;
  TubeSheetComponents components;
  int plugged = 0;  // hand edits: this many holes plugged
  std::string Describe() const {
    std::ostringstream out;
    out << "Ds " << texts.Ds << " d0 " << texts.d0 << " Pt " << texts.Pt << " pass " << texts.pass << " pattern "
        << texts.pattern << (texts.rotated ? " turned" : "") << (texts.uTube ? " u-tube" : "") << (components.tieRods ? " tie-rods" : "")
        << (components.dummyTubes ? " dummy-tubes" : "") << (components.sealingStrips ? " strips" : "");
    if (components.impingement) out << " plate " << components.impingement->nozzle;
    if (components.targetTubes) out << " target " << *components.targetTubes;
    if (components.baffles) {
      out << " cut " << components.baffles->cutPercent
          << (components.baffles->orientation == BaffleCutOrientation::Vertical ? " vertical" : "");
    }
    out << " plugged " << plugged;
    return out.str();
  }
};

Combination RandomCombination(std::mt19937& random) {
  struct Tubes {
    const char* d0;
    const char* Pt;
  };
  const Tubes tubes[] = {{"19", "25"}, {"25", "32"}, {"14", "19"}, {"38", "48"}};
  const char* const shells[] = {"400", "600", "800", "1000", "1200", "1600"};
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto chance = [&] { return pick(2) == 1; };
  Combination c;
  const Tubes& t = tubes[pick(4)];
  c.texts = RequestTexts{.Ds = shells[pick(6)], .d0 = t.d0, .Pt = t.Pt, .pass = kPasses[pick(13)], .pattern = pick(2),
                         .rotated = chance()};
  // U-tubes where a plate runs on the horizontal axis.
  const std::string pass = c.texts.pass;
  if (pick(3) == 0 && (pass == "2" || pass == "4" || pass == "8" || pass == "10" || pass == "12" || pass == "4-2" ||
                       pass == "6-2" || pass == "6-3")) {
    c.texts.uTube = true;
  }
  if (chance()) c.components.tieRods = TieRodRequest{};
  if (chance()) c.components.dummyTubes = DummyTubeRequest{};
  if (chance()) c.components.sealingStrips = SealingStripRequest{};
  if (chance()) c.components.baffles = BaffleRequest{.cutPercent = 15.0 + pick(31), .orientation = chance() ? BaffleCutOrientation::Vertical : BaffleCutOrientation::Horizontal};
  if (pick(3) == 0) c.components.impingement = ImpingementRequest{100.0 + 25 * pick(5), chance() ? NozzleSide::Top : NozzleSide::Bottom};
  c.plugged = pick(3) == 0 ? 1 + pick(4) : 0;
  return c;
}

// The target, when there is one, a random share of the unedited count.
void MaybeAimAt(std::mt19937& random, const LayoutResult& layout, Combination& c) {
  if (std::uniform_int_distribution<int>(0, 2)(random) != 0) return;
  c.components.targetTubes = static_cast<int>(layout.tubeCount * std::uniform_real_distribution<double>(0.6, 0.98)(random));
}

TEST(BaffleParts, EveryPartStandsWhereTheBafflesHoldItOrTheSheetSaysWhy) {
  std::mt19937 random(20261217);
  int checked = 0;
  for (int round = 0; round < 240; ++round) {
    Combination c = RandomCombination(random);
    LayoutResult layout;
    try {
      layout = test::LayOut(c.texts);
    } catch (const UserError&) {
      continue;  // a shell too small for the tubes or the passes
    }
    if (layout.tubeCount < 20) continue;
    MaybeAimAt(random, layout, c);
    TubeSheetEdits edits{{}, c.components};
    for (int k = 0; k < c.plugged; ++k) {
      const CircleRecord& hole = layout.Tube(1 + (k * 37) % layout.tubeCount);
      edits.holes.push_back({hole.x, hole.y, HoleKind::Plugged});
    }
    SCOPED_TRACE(c.Describe());
    BuiltLayout built;
    try {
      built = BuildTubeSheet(BaseLayout(layout), edits);
    } catch (const UserError&) {
      continue;  // the impingement plate does not fit this shell
    }
    ++checked;
    const Baffles& baffles = built.baffles;
    const double d0 = layout.request.d0;

    // Tie rods: the number asked, each held by every baffle, so each baffle rests on all of them; where
    // the band between the cuts has too few tubes (a deep cut over a U-tube bundle's bend lane), the
    // tie-rods check fails and says so.
    if (c.components.tieRods) {
      if (built.tieRodsPlaced == built.tieRodsAsked) {
        EXPECT_GE(built.tieRodsPlaced, 3);
      } else {
        const std::vector<checks::CheckResult> results = checks::RunChecks(built, standards::Gb151Values());
        const auto rods = std::find_if(results.begin(), results.end(), [](const checks::CheckResult& r) { return r.id == "tie-rods"; });
        ASSERT_NE(rods, results.end());
        EXPECT_FALSE(rods->passed) << "fewer tie rods than asked, and a check that passes";
        EXPECT_NE(rods->message.find(std::to_string(built.tieRodsPlaced)), std::string::npos) << rods->message;
      }
    }
    for (int k = 1; k <= built.layout.tubeCount; ++k) {
      const CircleRecord& h = built.layout.Tube(k);
      if (built.Kind(k) == HoleKind::TieRod) {
        EXPECT_TRUE(baffles.Holds(h.x, h.y, h.r)) << h.x << ", " << h.y;
      }
    }

    // Dummy tubes: between the cuts, on a lane along the cross-flow, off the plate, a ligament of
    // 2 mm to every hole and every other dummy tube.
    for (size_t i = 0; i < built.dummyTubes.size(); ++i) {
      const CircleRecord& d = built.dummyTubes[i];
      EXPECT_TRUE(baffles.Holds(d.x, d.y, d0 / 2)) << "in a window: " << d.x << ", " << d.y;
      const bool onLaneAlongFlow = std::any_of(
          built.partitionPlates.lines.begin(), built.partitionPlates.lines.end(), [&](const LineRecord& p) {
            return baffles.Vertical() ? p.y1 == p.y2 && d.y == p.y1 : p.x1 == p.x2 && d.x == p.x1;
          });
      EXPECT_TRUE(onLaneAlongFlow) << d.x << ", " << d.y;
      if (built.plate) {
        EXPECT_FALSE(InImpingementZone(*built.plate, d.x, d.y, d0 / 2)) << d.x << ", " << d.y;
      }
      for (int k = 1; k <= built.layout.tubeCount; ++k) {
        const CircleRecord& h = built.layout.Tube(k);
        ASSERT_GE(std::hypot(h.x - d.x, h.y - d.y), d0 / 2 + h.r + kDummyTubeLigament - 1e-9) << d.x << ", " << d.y;
      }
      for (size_t j = 0; j < i; ++j) {
        const CircleRecord& o = built.dummyTubes[j];
        EXPECT_GE(std::hypot(o.x - d.x, o.y - d.y), d0 + kDummyTubeLigament - 1e-9);
      }
    }
    if (c.components.dummyTubes && built.dummyTubes.empty()) {
      EXPECT_FALSE(built.emptyDummyLanes.empty() && !built.partitionPlates.lines.empty()) << "no dummy tube and no word why";
    }

    // The target: reached whenever the tie rods found their places (a U-tube bundle keeps its U-tubes
    // whole, one tube over an odd target), never missed silently.
    if (c.components.targetTubes && built.tieRodsPlaced == built.tieRodsAsked && !c.texts.uTube) {
      EXPECT_EQ(built.counts.tubes, std::min(*c.components.targetTubes, layout.tubeCount - built.counts.plugged -
                                                                             built.counts.tieRods - built.counts.removed));
    }

    // Sealing strips: pairs, between the cuts, inside the baffles' edge.
    if (c.components.sealingStrips) {
      EXPECT_EQ(built.sealingStrips.size(), 2u * static_cast<size_t>(built.standardSealingStripPairs));
      const double R = baffles.outerDiameter.value_or(baffles.Ds) / 2;
      for (const SealingStrip& s : built.sealingStrips) {
        const double level = baffles.Vertical() ? (s.left + s.right) / 2 : (s.bottom + s.top) / 2;
        EXPECT_LE(std::fabs(level), baffles.cutDistance);
        for (const double x : {s.left, s.right}) {
          for (const double y : {s.bottom, s.top}) EXPECT_LE(std::hypot(x, y), R + 1e-9);
        }
      }
    }
  }
  EXPECT_GT(checked, 150);
}

// The bundle's figures against a count of the drilling list's rows, made here from its text alone.
TEST(BaffleParts, BundleFiguresAgreeWithTheDrillingList) {
  struct Case {
    RequestTexts texts;
    BaffleRequest baffles;
  };
  const Case cases[] = {
      {RequestTexts{.Ds = "1000", .d0 = "19", .Pt = "25", .pass = "6"}, {25, BaffleCutOrientation::Horizontal, 400}},
      {RequestTexts{.Ds = "800", .pass = "2", .pattern = 1}, {30, BaffleCutOrientation::Vertical, 0}},
      {RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "4-2", .rotated = true}, {20, BaffleCutOrientation::Horizontal, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.pass);
    const LayoutResult layout = test::LayOut(c.texts);
    const BuiltLayout built = BuildTubeSheet(BaseLayout(layout), {{}, {.tieRods = TieRodRequest{}, .baffles = c.baffles}});
    const BundleFigures figures = BundleFiguresOf(built);

    // no,x_c,y_c,row,col,pass,kind,diameter,tolerance per line after the header; x_c and y_c in mm from
    // the centre, y up.
    std::istringstream list(FormatDrillingList(built, {}));
    std::string line;
    std::getline(list, line);
    const double Ds = layout.LayoutShellDiameter, d0 = layout.request.d0;
    const double cut = Ds / 2 - c.baffles.cutPercent / 100 * Ds;
    const bool vertical = c.baffles.orientation == BaffleCutOrientation::Vertical;
    int tubes = 0, between = 0, above = 0, below = 0;
    std::set<std::string> rowsBetween, rowsAbove;
    double outer = 0;
    while (std::getline(list, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
      if (f.size() != 9 || f[6] == "tie-rod") continue;
      const double x = std::stod(f[1]), y = std::stod(f[2]);
      const double across = vertical ? x : y;
      ++tubes;
      outer = std::max(outer, std::hypot(x, y));
      if (across > cut) {
        ++above;
        rowsAbove.insert(vertical ? f[1] : f[2]);
      } else if (across < -cut) {
        ++below;
      } else {
        ++between;
        rowsBetween.insert(vertical ? f[1] : f[2]);
      }
    }
    EXPECT_EQ(figures.tubes, tubes);
    EXPECT_EQ(figures.tubesBetweenCuts, between);
    EXPECT_EQ(figures.windows[0].tubes, above);
    EXPECT_EQ(figures.windows[1].tubes, below);
    EXPECT_EQ(figures.rowsBetweenCuts, static_cast<int>(rowsBetween.size()));
    EXPECT_EQ(figures.windows[0].rows, static_cast<int>(rowsAbove.size()));
    EXPECT_DOUBLE_EQ(figures.crossFlowFraction, static_cast<double>(between) / tubes);
    // The list's centres are to the micrometre.
    EXPECT_NEAR(figures.bundleDiameter, 2 * outer + d0, 0.002);
    EXPECT_NEAR(figures.shellBundleGap, (Ds - 2 * outer - d0) / 2, 0.001);
    ASSERT_TRUE(figures.baffleShellGap);
    EXPECT_GT(*figures.baffleShellGap, 0);
    EXPECT_FALSE(built.baffles.count) << "no tube length: no number of baffles";
  }
}

}  // namespace
}  // namespace ruvo

namespace ruvo {
namespace {

const checks::CheckResult* FindCheck(const std::vector<checks::CheckResult>& results, const std::string& id) {
  const auto it = std::find_if(results.begin(), results.end(), [&](const checks::CheckResult& r) { return r.id == id; });
  return it == results.end() ? nullptr : &*it;
}

TEST(BaffleParts, ChecksOfTheSupportsAndTheDummyTubes) {
  const standards::Gb151& gb151 = standards::Gb151Values();
  const LayoutResult layout = test::LayOut(RequestTexts{.Ds = "1200", .pass = "4"});
  const BaseLayout base(layout);

  // The standard's tie rods and dummy tubes: both checks run and pass.
  BuiltLayout built = BuildTubeSheet(base, {{}, {.tieRods = TieRodRequest{}, .dummyTubes = DummyTubeRequest{}}});
  std::vector<checks::CheckResult> results = checks::RunChecks(built, gb151);
  ASSERT_NE(FindCheck(results, "baffle-supports"), nullptr);
  EXPECT_TRUE(FindCheck(results, "baffle-supports")->passed) << FindCheck(results, "baffle-supports")->message;
  EXPECT_EQ(FindCheck(results, "baffle-supports")->worst, built.counts.tieRods);
  ASSERT_NE(FindCheck(results, "dummy-tubes"), nullptr);
  EXPECT_TRUE(FindCheck(results, "dummy-tubes")->passed) << FindCheck(results, "dummy-tubes")->message;
  EXPECT_GE(*FindCheck(results, "dummy-tubes")->worst, kDummyTubeLigament);

  // Without either part neither check is shown: an unedited sheet's results stay as they were.
  results = checks::RunChecks(UneditedTubeSheet(layout), gb151);
  EXPECT_EQ(FindCheck(results, "baffle-supports"), nullptr);
  EXPECT_EQ(FindCheck(results, "dummy-tubes"), nullptr);

  // Three tie rods by hand, one in the upper window: the baffles cut at the top rest on two.
  TubeSheetEdits edits;
  const double cut = 0.3 * 1200;
  int inWindow = 0, between = 0;
  for (int k = 1; k <= layout.tubeCount && (inWindow < 1 || between < 2); ++k) {
    const CircleRecord& h = layout.Tube(k);
    if (h.y > cut + 20 && inWindow < 1) {
      edits.holes.push_back({h.x, h.y, HoleKind::TieRod});
      ++inWindow;
    } else if (std::fabs(h.y) < cut - 40 && between < 2 && h.x > 0) {
      edits.holes.push_back({h.x, h.y, HoleKind::TieRod});
      ++between;
    }
  }
  built = BuildTubeSheet(base, edits);
  results = checks::RunChecks(built, gb151);
  const checks::CheckResult* supports = FindCheck(results, "baffle-supports");
  ASSERT_NE(supports, nullptr);
  EXPECT_FALSE(supports->passed);
  EXPECT_EQ(supports->worst, 2);
  EXPECT_EQ(supports->count, 1 + 0);  // the top-cut baffles miss one; the others rest on all three
  EXPECT_EQ(supports->holes.size(), 1u);

  // A dummy tube moved onto a tube's place: no ligament, and off the lane.
  built = BuildTubeSheet(base, {{}, {.dummyTubes = DummyTubeRequest{}}});
  ASSERT_FALSE(built.dummyTubes.empty());
  built.dummyTubes.front() = layout.Tube(layout.tubeCount / 2);
  results = checks::RunChecks(built, gb151);
  const checks::CheckResult* dummies = FindCheck(results, "dummy-tubes");
  ASSERT_NE(dummies, nullptr);
  EXPECT_FALSE(dummies->passed);
  EXPECT_EQ(dummies->count, 1);
  EXPECT_LT(*dummies->worst, 0);
  EXPECT_FALSE(dummies->holes.empty());
}

}  // namespace
}  // namespace ruvo
