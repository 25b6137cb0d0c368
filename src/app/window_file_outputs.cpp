// The files the window writes, over the export and picture writers.
#include "app/layout_outputs.h"
#include "app/layout_painter.h"

namespace ruvo::app {

std::vector<FileOutput> WindowFileOutputs() { return {}; }

QImage ClipboardPicture(const LayoutScene& scene) {
  constexpr int kSide = 2000;  // pixels
  LayoutStyle style;
  const QRectF area(0, 0, kSide, kSide);
  return RenderLayout(scene, LayoutViewport::Fit(scene.ShellRadius(), area, 20), area.size().toSize(), 1, style);
}

}  // namespace ruvo::app
