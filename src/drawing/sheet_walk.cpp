// The walk over a sheet's elements.
#include "drawing/sheet_walk.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace ruvo {
namespace {

// The sheet's layers by name, and a default one for a name it does not list.
class LayerTable {
 public:
  explicit LayerTable(const Sheet& sheet) : sheet_(sheet) {}

  // Returns the sheet's own layer when it lists the name, otherwise the unlisted layer of that
  // name, created on first request with the default fields; the same name keeps returning the same
  // object for as long as this table lives.
  const SheetLayer& Of(std::string_view name) {
    if (const SheetLayer* layer = sheet_.FindLayer(name)) return *layer;
    for (const SheetLayer& layer : unlisted_) {
      if (layer.name == name) return layer;
    }
    return unlisted_.emplace_back(SheetLayer{.name = std::string(name)});
  }

 private:
  const Sheet& sheet_;
  std::deque<SheetLayer> unlisted_;  // a deque: the layers handed out stay where they are
};

}  // namespace

// run.groups runs parallel to run.circles: entry i is an index into both `layers` and
// sheet.holeGroups, so each must hold that index.
void SheetCanvas::Holes(const Sheet& sheet, const HoleRun& run, std::span<const SheetLayer* const> layers) {
  for (size_t i = 0; i < run.circles.size(); ++i) {
    const auto group = static_cast<size_t>(run.groups[i]);
    Hole(*layers[group], sheet.holeGroups[group], run.circles[i]);
  }
}

void SheetCanvas::Arc(const SheetLayer& layer, const SheetArc& arc) {
  constexpr double kPi = 3.14159265358979323846;
  // One chord per started 3 degrees of sweep, at least one: a 90-degree sweep gives 30 chords (31
  // points), a 1-degree sweep 1 chord, a zero sweep 1 chord between two equal points.
  const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(arc.sweepDegrees) / 3)));
  std::vector<WorldPoint> points;
  points.reserve(static_cast<size_t>(chords) + 1);
  for (int i = 0; i <= chords; ++i) {
    // Angles count from +x toward +y; a negative sweep runs clockwise.
    const double a = (arc.startDegrees + arc.sweepDegrees * i / chords) * kPi / 180;
    points.push_back({arc.circle.x + arc.circle.r * std::cos(a), arc.circle.y + arc.circle.r * std::sin(a)});
  }
  Polyline(layer, points, false);
}

void DrawSheet(const Sheet& sheet, SheetCanvas& canvas) {
  LayerTable layers(sheet);
  if (sheet.hasShell) {
    canvas.Circle(layers.Of(sheet_layer::kShell), sheet.shell);
    canvas.Circle(layers.Of(sheet_layer::kLimit), sheet.limit);
  }

  // The group layers are looked up once by name, so each hole then reaches its layer by index; the
  // pointers stay valid because `layers` outlives the loop.
  std::vector<const SheetLayer*> groupLayers;
  groupLayers.reserve(sheet.holeGroups.size());
  for (const HoleGroup& group : sheet.holeGroups) groupLayers.push_back(&layers.Of(group.layer));
  for (const HoleRun& run : sheet.holes) canvas.Holes(sheet, run, groupLayers);

  const SheetLayer& centre = layers.Of(sheet_layer::kCentre);
  canvas.Line(centre, sheet.horizontalAxis);
  canvas.Line(centre, sheet.verticalAxis);
  if (sheet.hasShell) {
    const SheetLayer& baffles = layers.Of(sheet_layer::kBaffles);
    canvas.Line(baffles, sheet.upperBaffle);
    canvas.Line(baffles, sheet.lowerBaffle);
  }
  const SheetLayer& plates = layers.Of(sheet_layer::kPlates);
  for (const LineRecord& plate : sheet.plates) canvas.Line(plates, plate);

  if (sheet.hasShell) canvas.Polyline(layers.Of(sheet.flowArrow.layer), sheet.flowArrow.points, sheet.flowArrow.closed);
  for (const SheetShape& shape : sheet.shapes) canvas.Polyline(layers.Of(shape.layer), shape.points, shape.closed);
  for (const SheetArc& arc : sheet.arcs) canvas.Arc(layers.Of(arc.layer), arc);

  // Texts come last, each on the layer it names.
  sheet.ForEachText([&](const SheetText& text) { canvas.Text(layers.Of(text.layer), text); });
}

}  // namespace ruvo
