// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

namespace {

// A layout is its tube sheet as built without edits; one before any layout has nothing to build.
BuiltLayout AsBuilt(LayoutResult laid) {
  if (!laid.CircleTable.empty()) return UneditedTubeSheet(laid);
  BuiltLayout none;
  none.layout = std::move(laid);
  return none;
}

}  // namespace

LayoutScene::LayoutScene(LayoutResult laid, const DrillingListOptions& drilling)
    : LayoutScene(AsBuilt(std::move(laid)), drilling) {}

LayoutScene::LayoutScene(BuiltLayout laid, const DrillingListOptions& drilling)
    : result(laid.layout), drilling(drilling), index(result, drilling.path) {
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
