// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

namespace {

// A layout is its tube sheet as built without edits; one before any layout has nothing to build.
BuiltLayout AsBuilt(LayoutResult laid) {
  if (!laid.CircleTable.empty()) return UneditedTubeSheet(std::move(laid));
  BuiltLayout none;
  none.layout = std::move(laid);
  return none;
}

}  // namespace

LayoutScene::LayoutScene(LayoutResult laid, const DrillingListOptions& drilling)
    : LayoutScene(AsBuilt(std::move(laid)), drilling) {}

LayoutScene::LayoutScene(BuiltLayout laid, const DrillingListOptions& drilling)
    : LayoutScene(std::make_shared<const BuiltLayout>(std::move(laid)), drilling) {}

LayoutScene::LayoutScene(std::shared_ptr<const BuiltLayout> laid, const DrillingListOptions& drilling,
                         const LayoutScene* before)
    : built(std::move(laid)),
      result(built->layout),
      compartments(built->compartments),
      balance(built->passTubes),
      counts(built->counts),
      drilling(drilling),
      sharedIndex(before != nullptr && before->drilling.path == drilling.path && SameCentres(before->result, result)
                      ? before->sharedIndex
                      : std::make_shared<const TubeIndex>(result, drilling.path)),
      index(*sharedIndex) {
  if (!empty()) sheet = SheetOf(*built);
}

}  // namespace ruvo::app
