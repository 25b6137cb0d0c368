// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

LayoutScene::LayoutScene(LayoutResult laid, const DrillingListOptions& drilling)
    : result(std::move(laid)), drilling(drilling), index(result, drilling.path) {
  if (empty()) return;
  compartments = TubeCompartments(result);
  balance = BalanceOf(result, compartments);
  sheet = SheetOf(result, compartments);
  counts.tubes = result.tubeCount;
}

LayoutScene::LayoutScene(BuiltLayout laid, const DrillingListOptions& drilling)
    : result(laid.layout), drilling(drilling), index(result, drilling.path) {
  if (empty()) return;
  compartments = laid.compartments;
  balance = laid.passTubes;
  kinds = laid.kinds;
  plate = laid.plate;
  counts = laid.counts;
  built = std::make_shared<const BuiltLayout>(std::move(laid));
  // The sheet of the tube sheet as built views `built`, which the scene keeps.
  sheet = SheetOf(*built);
}

}  // namespace ruvo::app
