// The diagram pen: texts offset from their anchor's pixel, nothing drawn without a surface.
#include <gtest/gtest.h>

#include "drawing/diagram_pen.h"
#include "drawing/recording_surface.h"

namespace ruvo {
namespace {

TEST(DiagramPen, TextAtWorldOffsetsAndDrawSwitch) {
  RecordingSurface surface(740, 688);
  const ViewTransform view = DiagramView(kDiagramFrame, 579);
  DiagramPen(view, &surface).TextAtWorld(16, 8, "折流挡板", 0, 0);
  ASSERT_EQ(surface.calls().size(), 1u);
  EXPECT_EQ(surface.calls()[0].ToTraceLine(), "text_out 386 311 折流挡板");

  surface.Clear();
  const DiagramPen off(view, nullptr);
  off.TextAtWorld(16, 8, "x", 0, 0);
  off.Ellipse(1, 2, 3, 4);
  off.SetPenWidth(2);
  off.LineTo({1, 1});
  EXPECT_TRUE(surface.calls().empty());
}

}  // namespace
}  // namespace ruvo
