// The walk over a sheet's elements.
#include "drawing/sheet_walk.h"

#include <deque>
#include <string>
#include <vector>

namespace ruvo {
namespace {

// The sheet's layers by name, and a default one for a name it does not list.
class LayerTable {
 public:
  explicit LayerTable(const Sheet& sheet) : sheet_(sheet) {}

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

void SheetCanvas::Holes(const Sheet& sheet, const HoleRun& run, std::span<const SheetLayer* const> layers) {
  for (size_t i = 0; i < run.circles.size(); ++i) {
    const auto group = static_cast<size_t>(run.groups[i]);
    Hole(*layers[group], sheet.holeGroups[group], run.circles[i]);
  }
}

void DrawSheet(const Sheet& sheet, SheetCanvas& canvas) {
  LayerTable layers(sheet);
  if (sheet.hasShell) {
    canvas.Circle(layers.Of(sheet_layer::kShell), sheet.shell);
    canvas.Circle(layers.Of(sheet_layer::kLimit), sheet.limit);
  }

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

  sheet.ForEachText([&](const SheetText& text) { canvas.Text(layers.Of(text.layer), text); });
}

}  // namespace ruvo
