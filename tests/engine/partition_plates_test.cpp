// Partition plates where the tubes leave room for them: no plate line through a tube, each either
// bs from the tubes beside it or midway in a narrower lane, and the compartments cut by the same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "engine/partition_plates.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

using test::LayOut;

constexpr double kEps = 1e-9;

struct Case {
  std::string name;
  RequestTexts texts;
  double offset = 0;
};

// The multi-pass arrangements at the defaults and at 1200 / 19 / 25, square patterns, turned 12-pass
// layouts with a shifted column lane, a 900 shell and a 2000 / 38 / 48 turned square 10-pass.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const ArrangementInfo& info : Arrangements()) {
    if (info.passes == 1) continue;
    const char* pass = info.text.data();
    cases.push_back({std::string(pass) + " 800", RequestTexts{.pass = pass}});
    cases.push_back({std::string(pass) + " 1200", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = pass}});
  }
  cases.push_back({"8-2 square", RequestTexts{.pass = "8-2", .pattern = 1}});
  cases.push_back({"12 square 1200", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12", .pattern = 1}});
  cases.push_back({"4-3 square, no main lane", RequestTexts{.Pt = "43.5", .pass = "4-3", .pattern = 1}});
  cases.push_back({"12 turned -0.05", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12", .rotated = true}, -0.05});
  cases.push_back({"12 900", RequestTexts{.Ds = "900", .pass = "12"}});
  cases.push_back({"10 turned square 2000", RequestTexts{.Ds = "2000", .d0 = "38", .Pt = "48", .pass = "10", .pattern = 1, .rotated = true}});
  return cases;
}

LayoutResult LayOutCase(const Case& c) {
  LayoutRequest request = ReadRequest(c.texts, '.');
  request.partitionOffset = c.offset;
  return LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly);
}

// Where each tube lies from a plate line: its clearance (distance less the radius), and on which side
// when its centre lies across from the segment rather than beyond an end.
struct Clearances {
  double least = INFINITY;       // every tube
  double leastLeft = INFINITY;   // tubes across from the segment, either side
  double leastRight = INFINITY;
};

Clearances ClearancesOf(const LineRecord& line, const LayoutResult& result) {
  Clearances c;
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double length2 = dx * dx + dy * dy;
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    const double u = ((tube.x - line.x1) * dx + (tube.y - line.y1) * dy) / length2;
    const double t = std::clamp(u, 0.0, 1.0);
    const double clearance = std::hypot(tube.x - (line.x1 + t * dx), tube.y - (line.y1 + t * dy)) - tube.r;
    c.least = std::min(c.least, clearance);
    if (u < 0 || u > 1) continue;
    double& side = dx * (tube.y - line.y1) - dy * (tube.x - line.x1) > 0 ? c.leastLeft : c.leastRight;
    side = std::min(side, clearance);
  }
  return c;
}

TEST(PartitionPlates, EveryPlateKeepsBsFromTheTubesOrLiesMidwayInANarrowerLane) {
  for (const Case& c : Cases()) {
    const LayoutResult result = LayOutCase(c);
    const std::vector<LineRecord> lines = PartitionPlateLines(result);
    SCOPED_TRACE(c.name);
    for (const LineRecord& line : lines) {
      const Clearances clear = ClearancesOf(line, result);
      SCOPED_TRACE(::testing::Message() << "plate " << line.x1 << " " << line.y1 << " " << line.x2 << " " << line.y2);
      EXPECT_GT(clear.least, 0);
      const double across = std::min(clear.leastLeft, clear.leastRight);
      if (across < result.bs - kEps) {
        EXPECT_NEAR(clear.leastLeft, clear.leastRight, 1e-6);
      }
    }
    // Every arrangement but the one whose main lane the walk never takes draws all its plates.
    const PartitionPlates plates = PlacePartitionPlates(result);
    EXPECT_EQ(plates.Count(PlateLane::None) == 0, c.name.find("no main lane") == std::string::npos);
  }
}

// The plate through a hole that the drawing showed: 1200 / 19 / 25, 12 passes. The columns of the
// even and odd rows leave a common gap of 12.5 mm there; the plate runs midway in it.
TEST(PartitionPlates, TwelvePassColumnPlateMidwayInTheGapTheRowsShare) {
  const LayoutResult result = LayOut(ReadRequest(RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12"}, '.'), false).result;
  const PartitionPlates plates = PlacePartitionPlates(result);
  ASSERT_EQ(plates.bands.size(), 4u);
  const PlacedPlate& left = plates.bands[1].cuts.front();
  EXPECT_NEAR(left.at, -165.75, 1e-9);  // between the surfaces at -172 and -159.5
  EXPECT_EQ(left.lane, PlateLane::Narrow);
  EXPECT_NEAR(left.clearance, 6.25, 1e-9);
}

// Pass 6 at the defaults: the fourth row (about 83 mm) meets the main lane pending and the next row lies
// 44 mm above it; the plate runs midway, bs from both, and not at the nominal 100.3 mm.
TEST(PartitionPlates, HorizontalPlateInTheLaneTheWalkTook) {
  const LayoutResult result = LayOut(ReadRequest(RequestTexts{.pass = "6"}, '.'), false).result;
  const PartitionPlates plates = PlacePartitionPlates(result);
  ASSERT_EQ(plates.levels.size(), 2u);
  const double fourth = 3 * std::sqrt(3.0) * 32 / 2;
  EXPECT_NEAR(plates.levels[0].at, fourth + 12.5 + 9.5, 1e-9);
  EXPECT_EQ(plates.levels[0].lane, PlateLane::Clear);
  EXPECT_DOUBLE_EQ(plates.levels[1].at, -plates.levels[0].at);
}

// Square 4-3 at 43.5: no row meets the main lane, so no plate is drawn across the sheet; the axis
// plate runs through the whole field, as its lane does, and the tubes fill the two compartments
// either side of it.
TEST(PartitionPlates, NoLaneNoPlateAndTheCompartmentsFollow) {
  const LayoutResult result = LayOut(ReadRequest(RequestTexts{.Pt = "43.5", .pass = "4-3", .pattern = 1}, '.'), false).result;
  const PartitionPlates plates = PlacePartitionPlates(result);
  EXPECT_EQ(plates.Count(PlateLane::None), 2);
  const std::vector<LineRecord> lines = PartitionPlateLines(result);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (LineRecord{0, 400, 0, -400}));
  const PassBalance balance = BalanceOf(result);
  ASSERT_EQ(balance.tubes.size(), 4u);
  EXPECT_EQ(balance.tubes[0], 0);
  EXPECT_EQ(balance.tubes[3], 0);
  EXPECT_EQ(balance.tubes[1], balance.tubes[2]);
  EXPECT_EQ(balance.tubes[1] + balance.tubes[2], result.tubeCount);
}

// The compartments are cut by the drawn lines: every tube's compartment is the one whose tubes lie on
// the same sides of every plate line that spans it.
TEST(PartitionPlates, CompartmentsNeverStraddleAPlate) {
  for (const Case& c : Cases()) {
    const LayoutResult result = LayOutCase(c);
    const std::vector<LineRecord> lines = PartitionPlateLines(result);
    const std::vector<int> compartments = TubeCompartments(result);
    SCOPED_TRACE(c.name);
    for (const LineRecord& line : lines) {
      const bool vertical = line.x1 == line.x2;
      const double lo = vertical ? std::min(line.y1, line.y2) : std::min(line.x1, line.x2);
      const double hi = vertical ? std::max(line.y1, line.y2) : std::max(line.x1, line.x2);
      // Compartments on each side of the line, among the tubes across from it.
      std::set<int> below, above;
      for (int k = 1; k <= result.tubeCount; ++k) {
        const CircleRecord& t = result.Tube(k);
        const double along = vertical ? t.y : t.x;
        if (along <= lo || along >= hi) continue;
        const bool over = vertical ? t.x > line.x1 : t.y > line.y1;
        (over ? above : below).insert(compartments[static_cast<size_t>(k) - 1]);
      }
      for (const int a : above) EXPECT_EQ(below.count(a), 0u) << "compartment " << a;
    }
  }
}

}  // namespace
}  // namespace ruvo
