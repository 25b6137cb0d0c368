// The sheet: a view of the layout's tubes by pass, and decorations at the diagram's own pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "drawing/bend_lane.h"
#include "drawing/sheet.h"
#include "engine/compartments.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

// The sheet holds one hole run, and it views the layout's tube records starting at Tube(1). Each
// hole's group names the layer TUBES-P followed by its pass.
TEST(Sheet, HolesViewTheLayoutsTubesOnTheLayerOfTheirPass) {
  const BuiltLayout built = UneditedTubeSheet(test::LayOut(RequestTexts{.pass = "6"}));
  const LayoutResult& result = built.layout;
  const Sheet sheet = SheetOf(built);
  ASSERT_EQ(sheet.holes.size(), 1u);
  // Not a copy: the layout's own records.
  EXPECT_EQ(sheet.holes[0].circles.data(), &result.Tube(1));
  // The run spans exactly tubeCount records. The shell and limit circle records in CircleTable are
  // therefore not holes.
  EXPECT_EQ(sheet.holes[0].circles.size(), static_cast<size_t>(result.tubeCount));

  const std::vector<int> compartments = TubeCompartments(result);
  std::vector<int> passes;
  // ForEachHole visits holes in run order, so the collected passes line up tube by tube with
  // TubeCompartments.
  sheet.ForEachHole([&](const CircleRecord&, const HoleGroup& group) {
    EXPECT_EQ(group.layer, "TUBES-P" + std::to_string(group.pass));
    // 25 is the default tube diameter, twice the 12.5 radius of the layout's tube records.
    EXPECT_EQ(group.diameter, 25);
    passes.push_back(group.pass);
  });
  EXPECT_EQ(passes, compartments);
  EXPECT_EQ(sheet.passes(), 6);
  EXPECT_EQ(sheet.passNumbers.size(), 6u);
}

TEST(Sheet, EveryElementLiesOnALayerTheSheetLists) {
  const BuiltLayout built = UneditedTubeSheet(test::LayOut(RequestTexts{.pass = "12", .rotated = true}));
  const Sheet sheet = SheetOf(built);
  std::set<std::string> names;
  // Layer names must be unique: insert's second member is false when a name is already present.
  for (const SheetLayer& layer : sheet.layers) EXPECT_TRUE(names.insert(layer.name).second) << layer.name;
  for (const HoleGroup& group : sheet.holeGroups) EXPECT_TRUE(names.count(group.layer)) << group.layer;
  EXPECT_TRUE(names.count(sheet.flowArrow.layer));
  sheet.ForEachText([&](const SheetText& t) { EXPECT_TRUE(names.count(t.layer)) << t.text; });
  // These layers are listed whatever the request. The bend-lane layer is not among them, because
  // it appears only for U-tube bundles.
  for (std::string_view fixed : {sheet_layer::kShell, sheet_layer::kLimit, sheet_layer::kPlates, sheet_layer::kCentre,
                                 sheet_layer::kBaffles, sheet_layer::kText}) {
    EXPECT_NE(sheet.FindLayer(fixed), nullptr) << fixed;
  }
  // A 12-pass arrangement has partition plates, so the plate lines cannot be empty.
  EXPECT_FALSE(sheet.plates.empty());
}

// The sheet's decorations in mm land on the pixels the diagram draws them at: the baffle lines and
// the arrow are written once.
TEST(Sheet, DecorationsAtTheDiagramsPixels) {
  const test::Laid laid = test::LayOut(test::Request({.pass = "1"}));
  const BuiltLayout built = UneditedTubeSheet(laid.result);
  const Sheet sheet = SheetOf(built);
  // The view is built from the same frame and shell diameter the diagram used. Mapping the sheet's
  // mm through it therefore reproduces the diagram's rounded pixels.
  const ViewTransform view = DiagramView(kDiagramFrame, laid.result.LayoutShellDiameter);
  std::vector<std::string> fromSheet;
  // Each point is formatted like a trace line: the verb, then pixel x and y.
  auto line = [&](const char* verb, double x, double y) {
    const Pixel p = view.WorldToPixel(x, y);
    fromSheet.push_back(std::string(verb) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
  };
  // The order is axes, arrow, then baffles. It has to match the order the diagram draws its moves
  // and lines, because the whole sequences are compared.
  for (const LineRecord* l : {&sheet.horizontalAxis, &sheet.verticalAxis}) {
    line("move_to", l->x1, l->y1);
    line("line_to", l->x2, l->y2);
  }
  for (size_t i = 0; i < sheet.flowArrow.points.size(); ++i) {
    line(i == 0 ? "move_to" : "line_to", sheet.flowArrow.points[i].x, sheet.flowArrow.points[i].y);
  }
  for (const LineRecord* l : {&sheet.upperBaffle, &sheet.lowerBaffle}) {
    line("move_to", l->x1, l->y1);
    line("line_to", l->x2, l->y2);
  }
  std::vector<std::string> drawn;
  for (const SurfaceCall& call : laid.surface.calls()) {
    if (call.kind == SurfaceCall::Kind::MoveTo || call.kind == SurfaceCall::Kind::LineTo) {
      drawn.push_back(call.ToTraceLine());
    }
  }
  EXPECT_EQ(fromSheet, drawn);
  // The baffles are the layout's LineTable rows 2 and 3, the lines at y = 240 and y = -240 in the
  // default layout.
  EXPECT_EQ(sheet.upperBaffle, laid.result.LineTable[2]);
  EXPECT_EQ(sheet.lowerBaffle, laid.result.LineTable[3]);
}

TEST(Sheet, AUTubeBundleMarksItsBendLane) {
  const BuiltLayout straight = UneditedTubeSheet(test::LayOut(RequestTexts{.pass = "2"}));
  // A straight bundle has no bend-lane layer and no shapes at all.
  EXPECT_EQ(SheetOf(straight).FindLayer(sheet_layer::kBendLane), nullptr);
  EXPECT_TRUE(SheetOf(straight).shapes.empty());

  const BuiltLayout built = UneditedTubeSheet(test::LayOut(RequestTexts{.pass = "2", .uTube = true, .bendRadius = "80"}));
  const LayoutResult& bundle = built.layout;
  const Sheet sheet = SheetOf(built);
  ASSERT_NE(sheet.FindLayer(sheet_layer::kBendLane), nullptr);
  std::vector<double> heights;
  for (const SheetShape& shape : sheet.shapes) {
    if (shape.layer != sheet_layer::kBendLane) continue;
    ASSERT_EQ(shape.points.size(), 2u);
    EXPECT_EQ(shape.points[0].y, shape.points[1].y);
    // A chord of the limit circle, symmetric about the vertical axis.
    EXPECT_EQ(shape.points[0].x, -shape.points[1].x);
    // Both ends lie on the limit circle, so the chord spans the whole bundle at that height.
    EXPECT_NEAR(std::hypot(shape.points[1].x, shape.points[1].y), bundle.limitRadius, 1e-9);
    heights.push_back(shape.points[0].y);
  }
  // There is one chord at +80 and one at -80, in that order: the lane is 160 mm tall, centred on
  // the horizontal axis.
  EXPECT_EQ(heights, (std::vector<double>{80, -80}));
  ASSERT_FALSE(sheet.notes.empty());
  // The last note labels the lane with R followed by the bend radius as given.
  EXPECT_EQ(sheet.notes.back().text, "R80");
}

// A picture of a layout asked in inches gives its lengths in inches: the legend's limit circle and the
// bend lane's radius. Every other text, and the sheet in mm, are the diagram's own.
TEST(Sheet, TheTextsThatGiveALengthGiveItInTheUnitAsked) {
  const BuiltLayout built = UneditedTubeSheet(test::LayOut(RequestTexts{.pass = "2", .uTube = true, .bendRadius = "80"}));
  const Sheet mm = SheetOf(built);
  Sheet inches = SheetOf(built, LengthUnit::Inch);
  ASSERT_FALSE(mm.legend.empty());
  ASSERT_FALSE(mm.notes.empty());
  EXPECT_EQ(mm.legend.front().text, built.layout.legend.front().text);
  EXPECT_EQ(mm.legend.front().text, "限定园直径:755");
  // 755 / 25.4 = 29.72441..., written to four decimals with the unit appended; 80 / 25.4 gives
  // 3.1496 below.
  EXPECT_EQ(inches.legend.front().text, "限定园直径:29.7244 in");  // 755 mm
  EXPECT_EQ(inches.notes.back().text, "R3.1496");                // 80 mm
  // Copying the mm texts back over the two converted ones makes the comparison below show that no
  // other text or position changes with the unit.
  inches.legend.front().text = mm.legend.front().text;
  inches.notes.back().text = mm.notes.back().text;
  const auto texts = [](const Sheet& sheet) {
    std::vector<std::string> all;
    sheet.ForEachText([&](const SheetText& t) { all.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y)); });
    return all;
  };
  EXPECT_EQ(texts(inches), texts(mm));
}

}  // namespace
}  // namespace ruvo
