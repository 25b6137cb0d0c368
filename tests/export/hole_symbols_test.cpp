// Every kind of hole and part has its own mark on the drawings and its entry in the release sheet's
// legend: a shop can tell a tie rod's tapped hole, a plugged tube and a dummy tube (not drilled) from
// a tube hole, and reads each call-out beside its symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "built/built_layout.h"
#include "built/metric_thread.h"
#include "drawing/sheet.h"
#include "export/release_sheet.h"
#include "export/release_sheet_dxf.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

bool HasText(const ReleaseSheet& sheet, const std::string& text) {
  return std::any_of(sheet.texts.begin(), sheet.texts.end(), [&](const PaperText& t) { return t.text == text; });
}

TEST(HoleSymbols, TapDrillsOfTheTieRodThreads) {
  const struct {
    double d, pitch, drill;
  } cases[] = {{10, 1.5, 8.5}, {12, 1.75, 10.25}, {16, 2, 14}, {20, 2.5, 17.5}, {24, 3, 21}, {15, 2, 13}, {100, 12.5, 87.5}};
  for (const auto& c : cases) {
    EXPECT_EQ(CoarsePitch(c.d), c.pitch) << c.d;
    EXPECT_EQ(TapDrillDiameter(c.d), c.drill) << c.d;
  }
}

// A tube sheet with every kind: tie rods, dummy tubes, a plugged and a removed hole, the impingement
// plate and sealing strips under the baffles asked for.
BuiltLayout EveryKind() {
  const LayoutResult layout = test::LayOut(RequestTexts{.Ds = "1200", .pass = "4"});
  TubeSheetEdits edits;
  const CircleRecord& plugged = layout.Tube(1);
  const CircleRecord& removed = layout.Tube(layout.tubeCount);
  edits.holes.push_back({plugged.x, plugged.y, HoleKind::Plugged});
  edits.holes.push_back({removed.x, removed.y, HoleKind::Removed});
  edits.components.tieRods = TieRodRequest{};
  edits.components.dummyTubes = DummyTubeRequest{};
  edits.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  edits.components.baffles = BaffleRequest{25, BaffleCutOrientation::Horizontal, 500};
  edits.components.sealingStrips = SealingStripRequest{};
  return BuildTubeSheet(BaseLayout(layout), edits);
}

TEST(HoleSymbols, EveryKindMarkedOnTheSheet) {
  const BuiltLayout built = EveryKind();
  ASSERT_GT(built.counts.tieRods, 0);
  ASSERT_GT(built.counts.dummyTubes, 0);
  ASSERT_EQ(built.counts.plugged, 1);
  ASSERT_GE(built.counts.removed, 1);  // the one asked for and those in the plate's zone
  ASSERT_FALSE(built.sealingStrips.empty());
  const Sheet sheet = SheetOf(built);

  // Tie rods: drawn at the tap drill, the thread a three-quarter arc of the rod's diameter about each.
  const auto group = std::find_if(sheet.holeGroups.begin(), sheet.holeGroups.end(),
                                  [](const HoleGroup& g) { return g.kind == HoleKind::TieRod; });
  ASSERT_NE(group, sheet.holeGroups.end());
  EXPECT_EQ(group->drawnDiameter, 14);
  int threads = 0;
  int crosses = 0;
  for (int k = 1; k <= built.layout.tubeCount; ++k) {
    const CircleRecord& hole = built.layout.Tube(k);
    const auto at = [&](const SheetArc& a) { return a.circle.x == hole.x && a.circle.y == hole.y; };
    const bool thread = std::any_of(sheet.arcs.begin(), sheet.arcs.end(), [&](const SheetArc& a) {
      return at(a) && a.layer == sheet_layer::kTieRods && a.circle.r == 8 && a.sweepDegrees == 270;
    });
    // A plugged tube's cross: two lines whose middle is its centre.
    const auto crossing = std::count_if(sheet.shapes.begin(), sheet.shapes.end(), [&](const SheetShape& s) {
      return s.layer == sheet_layer::kPlugged && s.points.size() == 2 &&
             std::fabs((s.points[0].x + s.points[1].x) / 2 - hole.x) < 1e-9 &&
             std::fabs((s.points[0].y + s.points[1].y) / 2 - hole.y) < 1e-9;
    });
    EXPECT_EQ(thread, built.Kind(k) == HoleKind::TieRod) << k;
    EXPECT_EQ(crossing, built.Kind(k) == HoleKind::Plugged ? 2 : 0) << k;
    threads += thread;
    crosses += static_cast<int>(crossing);
  }
  EXPECT_EQ(threads, built.counts.tieRods);
  EXPECT_EQ(crosses, 2);
  ASSERT_NE(sheet.FindLayer(sheet_layer::kDummyTubes), nullptr);
  EXPECT_EQ(sheet.FindLayer(sheet_layer::kDummyTubes)->lineType, LineType::Dashed);
}

TEST(HoleSymbols, EveryKindInTheLegendWithItsSymbol) {
  const BuiltLayout built = EveryKind();
  const ReleaseSheet sheet = ComposeReleaseSheet(built);
  const std::string tubes = std::to_string(built.counts.tubes);
  const std::string rods = std::to_string(built.counts.tieRods);
  const std::string dummies = std::to_string(built.counts.dummyTubes);
  const struct {
    const char* name;
    std::string callOut;
    std::string layer;  // of the symbol; none for a removed hole, which is not drawn
  } entries[] = {
      {"换热管孔", tubes + "-Ø25.25 +0.15/0", sheet_layer::Tubes(1)},
      {"拉杆孔", rods + "-M16 深 24", std::string(sheet_layer::kTieRods)},
      {"堵管孔", "1-Ø25.25 +0.15/0", std::string(sheet_layer::kPlugged)},
      {"挡管", dummies + " 根 Ø25，管板不钻孔", std::string(sheet_layer::kDummyTubes)},
      {"删除", std::to_string(built.counts.removed) + " 处，不钻孔", ""},
      {"旁路挡板", std::to_string(built.sealingStrips.size() / 2) + " 对", std::string(sheet_layer::kSealingStrips)},
      {"防冲板", "250 mm (接管 Ø200，上)", std::string(sheet_layer::kImpingement)},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(HasText(sheet, e.name));
    EXPECT_TRUE(HasText(sheet, e.callOut)) << e.callOut;
    const bool drawn = std::any_of(sheet.symbolArcs.begin(), sheet.symbolArcs.end(),
                                   [&](const SheetArc& a) { return a.layer == e.layer; }) ||
                       std::any_of(sheet.symbolShapes.begin(), sheet.symbolShapes.end(),
                                   [&](const SheetShape& s) { return s.layer == e.layer; });
    EXPECT_EQ(drawn, !e.layer.empty());
  }
  // The cut lines are labelled where they leave the shell.
  EXPECT_EQ(std::count_if(sheet.texts.begin(), sheet.texts.end(), [](const PaperText& t) { return t.text == "折流板缺口"; }),
            3);  // the two lines and the table's row of the cut

  // In the DXF the symbols lie on the sheet's own layers: the holes' layers hold the holes only.
  Sheet dxf = SheetOf(built);
  const size_t arcsBefore = dxf.arcs.size();
  AddReleaseSheet(dxf, sheet);
  for (size_t i = arcsBefore; i < dxf.arcs.size(); ++i) {
    EXPECT_TRUE(dxf.arcs[i].layer == kReleaseSheetLayer || dxf.arcs[i].layer == kReleaseSheetDashedLayer) << dxf.arcs[i].layer;
  }
  ASSERT_NE(dxf.FindLayer(kReleaseSheetDashedLayer), nullptr);
  EXPECT_EQ(dxf.FindLayer(kReleaseSheetDashedLayer)->lineType, LineType::Dashed);
}

}  // namespace
}  // namespace ruvo
