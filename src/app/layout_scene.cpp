// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

LayoutScene::LayoutScene(LayoutResult laid) : result(std::move(laid)), index(result) {
  if (empty()) return;
  compartments = TubeCompartments(result);
  balance = BalanceOf(result, compartments);
  plates = PartitionPlateLines(result);
  counts.tubes = result.tubeCount;
}

LayoutScene::LayoutScene(BuiltLayout laid) : result(laid.layout), index(result) {
  if (empty()) return;
  compartments = laid.compartments;
  balance = laid.passTubes;
  plates = PartitionPlateLines(result);
  kinds = laid.kinds;
  dummyTubes = laid.dummyTubes;
  plate = laid.plate;
  counts = laid.counts;
  kindLegend = laid.kindLegend;
  built = std::make_shared<const BuiltLayout>(std::move(laid));
}

}  // namespace ruvo::app
