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
    : LayoutScene(std::make_shared<const BuiltLayout>(std::move(laid)), drilling) {}

LayoutScene::LayoutScene(std::shared_ptr<const BuiltLayout> laid, const DrillingListOptions& drilling)
    : built(std::move(laid)),
      result(built->layout),
      compartments(built->compartments),
      balance(built->passTubes),
      counts(built->counts),
      drilling(drilling),
      index(result, drilling.path) {
  if (!empty()) sheet = SheetOf(*built);
}

}  // namespace ruvo::app
