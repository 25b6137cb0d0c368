// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

LayoutScene::LayoutScene(LayoutResult laid, const DrillingListOptions& drilling)
    : result(std::move(laid)), drilling(drilling), index(result, drilling.path) {
  if (empty()) return;
  compartments = TubeCompartments(result);
  balance = BalanceOf(result, compartments);
  sheet = SheetOf(result, compartments);
}

}  // namespace ruvo::app
