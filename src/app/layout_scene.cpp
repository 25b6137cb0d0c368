// Preparing a layout for the view.
#include "app/layout_scene.h"

namespace ruvo::app {

LayoutScene::LayoutScene(LayoutResult laid) : result(std::move(laid)), index(result) {
  if (empty()) return;
  compartments = TubeCompartments(result);
  balance = BalanceOf(result, compartments);
  sheet = SheetOf(result, compartments);
}

}  // namespace ruvo::app
