// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

LayoutScene::LayoutScene(LayoutResult laid) : result(std::move(laid)), index(result) {
  if (empty()) return;
  compartments = TubeCompartments(result);
  balance = BalanceOf(result, compartments);
  sheet = SheetOf(result, compartments);
  counts.tubes = result.tubeCount;
}

LayoutScene::LayoutScene(BuiltLayout laid) : result(laid.layout), index(result) {
  if (empty()) return;
  compartments = laid.compartments;
  balance = laid.passTubes;
  kinds = laid.kinds;
  dummyTubes = laid.dummyTubes;
  plate = laid.plate;
  counts = laid.counts;
  built = std::make_shared<const BuiltLayout>(std::move(laid));
  // The sheet of the tube sheet as built views `built`, which the scene keeps.
  sheet = SheetOf(*built);
}

}  // namespace ruvo::app
