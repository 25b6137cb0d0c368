// The walk over a sheet: a canvas receives every element once, on the sheet's own entry of its layer,
// so whatever the sheet holds reaches every drawing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "built/base_layout.h"
#include "built/built_layout.h"
#include "drawing/sheet_walk.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

// Elements counted by layer and kind ("circle", "hole", "line", "polyline", "arc", "text").
using Tally = std::map<std::pair<std::string, std::string>, int>;

class CountingCanvas final : public SheetCanvas {
 public:
  explicit CountingCanvas(const Sheet& sheet) : sheet_(sheet) {}

  void Circle(const SheetLayer& layer, const CircleRecord& /*circle*/) override { Count(layer, "circle"); }
  void Hole(const SheetLayer& layer, const HoleGroup& group, const CircleRecord& /*hole*/) override {
    EXPECT_EQ(layer.name, group.layer);
    Count(layer, "hole");
  }
  void Line(const SheetLayer& layer, const LineRecord& /*line*/) override { Count(layer, "line"); }
  void Polyline(const SheetLayer& layer, std::span<const WorldPoint> /*points*/, bool /*closed*/) override {
    Count(layer, "polyline");
  }
  void Arc(const SheetLayer& layer, const SheetArc& /*arc*/) override { Count(layer, "arc"); }
  void Text(const SheetLayer& layer, const SheetText& text) override {
    EXPECT_EQ(layer.name, text.layer);
    Count(layer, "text");
  }

  Tally tally;

 private:
  void Count(const SheetLayer& layer, const char* kind) {
    // The sheet's own entry, where it lists the layer: its colours and pens, not a copy's.
    if (const SheetLayer* listed = sheet_.FindLayer(layer.name)) {
      EXPECT_EQ(&layer, listed) << layer.name;
    }
    ++tally[{layer.name, kind}];
  }

  const Sheet& sheet_;
};

// What the sheet holds, by layer and kind.
Tally ElementsOf(const Sheet& sheet) {
  Tally elements;
  auto add = [&](std::string_view layer, const char* kind, int n = 1) {
    if (n > 0) elements[{std::string(layer), kind}] += n;
  };
  add(sheet_layer::kShell, "circle");
  add(sheet_layer::kLimit, "circle");
  sheet.ForEachHole([&](const CircleRecord&, const HoleGroup& group) { add(group.layer, "hole"); });
  add(sheet_layer::kCentre, "line", 2);
  add(sheet_layer::kBaffles, "line", 2);
  add(sheet_layer::kPlates, "line", static_cast<int>(sheet.plates.size()));
  add(sheet.flowArrow.layer, "polyline");
  for (const SheetShape& shape : sheet.shapes) add(shape.layer, "polyline");
  for (const SheetArc& arc : sheet.arcs) add(arc.layer, "arc");
  sheet.ForEachText([&](const SheetText& text) { add(text.layer, "text"); });
  return elements;
}

int CountOf(const Tally& tally, std::string_view layer, const char* kind) {
  const auto found = tally.find({std::string(layer), kind});
  return found == tally.end() ? 0 : found->second;
}

BuiltLayout Built(const RequestTexts& texts, bool components) {
  const LayoutResult layout = test::LayOut(texts);
  TubeSheetEdits edits;
  if (components) {
    edits.components.tieRods = TieRodRequest{};
    edits.components.dummyTubes = DummyTubeRequest{};
    edits.components.impingement = ImpingementRequest{.nozzle = 200};
    edits.holes.push_back({layout.Tube(10).x, layout.Tube(10).y, HoleKind::Plugged});
    edits.holes.push_back({layout.Tube(20).x, layout.Tube(20).y, HoleKind::Removed});
  }
  return BuildTubeSheet(BaseLayout(layout), edits);
}

TEST(SheetWalk, EveryElementOnceOnItsLayer) {
  const struct {
    const char* name;
    RequestTexts texts;
    bool components;
  } cases[] = {
      {"one pass", {}, false},
      {"12 passes turned", {.Ds = "1400", .pass = "12", .rotated = true}, false},
      {"tie rods, plugged and dummy tubes, impingement plate", {.Ds = "1200", .pass = "4"}, true},
      {"U-tubes with their bend lane", {.Ds = "1000", .pass = "4", .uTube = true}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BuiltLayout built = Built(c.texts, c.components);
    const Sheet sheet = SheetOf(built);
    CountingCanvas canvas(sheet);
    DrawSheet(sheet, canvas);
    EXPECT_EQ(canvas.tally, ElementsOf(sheet));

    // The holes as built, counted by kind.
    int tubes = 0;
    for (int pass = 1; pass <= sheet.passes(); ++pass) tubes += CountOf(canvas.tally, sheet_layer::Tubes(pass), "hole");
    EXPECT_EQ(tubes, built.counts.tubes);
    EXPECT_EQ(CountOf(canvas.tally, sheet_layer::kTieRods, "hole"), built.counts.tieRods);
    EXPECT_EQ(CountOf(canvas.tally, sheet_layer::kPlugged, "hole"), built.counts.plugged);
    EXPECT_EQ(CountOf(canvas.tally, sheet_layer::kDummyTubes, "hole"), built.counts.dummyTubes);
    EXPECT_EQ(CountOf(canvas.tally, sheet_layer::kImpingement, "polyline"), built.plate ? 1 : 0);
    if (c.components) {
      EXPECT_GT(built.counts.tieRods * built.counts.plugged * built.counts.dummyTubes, 0);
    }
  }
}

// An element on a layer the sheet does not list still reaches the canvas, on a layer of that name.
TEST(SheetWalk, AnElementOnAnUnlistedLayerIsDrawnToo) {
  Sheet sheet = SheetOf(Built({}, false));
  sheet.shapes.push_back({{{0, 0}, {10, 0}}, false, "EXTRA"});
  sheet.notes.push_back({.text = "extra", .layer = "EXTRA"});
  CountingCanvas canvas(sheet);
  DrawSheet(sheet, canvas);
  EXPECT_EQ(canvas.tally, ElementsOf(sheet));
  EXPECT_EQ(CountOf(canvas.tally, "EXTRA", "polyline"), 1);
  EXPECT_EQ(CountOf(canvas.tally, "EXTRA", "text"), 1);
}

// A canvas that draws a run of holes its own way is given each run once, in the sheet's order.
TEST(SheetWalk, ACanvasMayTakeARunOfHolesWhole) {
  class Runs final : public SheetCanvas {
   public:
    void Circle(const SheetLayer&, const CircleRecord&) override {}
    void Hole(const SheetLayer&, const HoleGroup&, const CircleRecord&) override { ADD_FAILURE(); }
    void Holes(const Sheet& sheet, const HoleRun& run, std::span<const SheetLayer* const> layers) override {
      ASSERT_EQ(layers.size(), sheet.holeGroups.size());
      for (size_t g = 0; g < layers.size(); ++g) EXPECT_EQ(layers[g]->name, sheet.holeGroups[g].layer);
      runs.push_back(&run);
    }
    void Line(const SheetLayer&, const LineRecord&) override {}
    void Polyline(const SheetLayer&, std::span<const WorldPoint>, bool) override {}
    void Text(const SheetLayer&, const SheetText&) override {}
    std::vector<const HoleRun*> runs;
  } canvas;
  const BuiltLayout built = Built({.Ds = "1200", .pass = "4"}, true);
  const Sheet sheet = SheetOf(built);
  DrawSheet(sheet, canvas);
  ASSERT_EQ(canvas.runs.size(), 2u);  // the layout's holes, the dummy tubes
  EXPECT_EQ(canvas.runs[0], &sheet.holes[0]);
  EXPECT_EQ(canvas.runs[1], &sheet.holes[1]);
}

}  // namespace
}  // namespace ruvo
