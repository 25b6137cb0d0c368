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

LayoutScene::LayoutScene(BuiltLayout built) : result(std::move(built.layout)), index(result) {
  if (empty()) return;
  compartments = std::move(built.compartments);
  balance = std::move(built.passTubes);
  plates = PartitionPlateLines(result);
  kinds = std::move(built.kinds);
  dummyTubes = std::move(built.dummyTubes);
  plate = built.plate;
  counts = built.counts;
  kindLegend = std::move(built.kindLegend);
}

}  // namespace ruvo::app
