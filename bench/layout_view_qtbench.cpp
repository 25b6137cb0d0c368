// The layout view with the largest layout (Ds 4200, d0 10, Pt 13: 91 933 tubes): one repaint of its
// canvas at several zooms, on a maximised window's canvas (1600 x 1000 pixels), against the least a
// repaint costs (filling and showing a picture of that size); and preparing a new layout for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/layout_painter.h"
#include "app/layout_scene.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"

namespace ruvo::app {
namespace {

const QSize kCanvas(1600, 1000);  // pixels

LayoutResult LargeLayout() {
  RequestTexts texts;
  texts.Ds = "4200";
  texts.d0 = "10";
  texts.Pt = "13";
  return LayoutTubes(ReadRequest(texts, '.'));
}

const LayoutScene& LargeScene() {
  static const LayoutScene scene(LargeLayout());
  return scene;
}

// The whole sheet times `zoom`, centred on a point off the shell centre (a quarter radius up and
// right), so the close zooms look at tubes, not at the axes.
LayoutViewport Zoomed(const LayoutScene& scene, double zoom) {
  const QRectF area(QPointF(0, 0), QSizeF(kCanvas));
  const LayoutViewport fit = LayoutViewport::Fit(scene.ShellRadius(), area, 16);
  const double scale = fit.scale * zoom;
  const double at = scene.ShellRadius() / 4;
  return {scale, {area.center().x() - scale * at, area.center().y() + scale * at}};
}

// Arg: zoom over the whole sheet (1 = whole sheet); the second, the device pixel ratio.
void BM_ViewRepaint(benchmark::State& state) {
  const LayoutScene& scene = LargeScene();
  const LayoutViewport view = Zoomed(scene, static_cast<double>(state.range(0)));
  const qreal ratio = static_cast<qreal>(state.range(1));
  LayoutStyle style;
  // As the canvas does: one picture, drawn again on every change of the view.
  QImage picture(kCanvas * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    RenderLayoutInto(picture, scene, view, style);
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["tubes"] = scene.result.tubeCount;
  state.counters["tube_px"] = 2 * scene.result.Tube(1).r * view.scale * ratio;
}
BENCHMARK(BM_ViewRepaint)
    ->ArgsProduct({{1, 2, 4, 8, 16, 32, 64}, {1}})
    ->Args({1, 2})
    ->Args({16, 2})
    ->Unit(benchmark::kMillisecond);

// The floor: the canvas's picture filled and drawn onto the window's, as every repaint does.
void BM_ViewFloor(benchmark::State& state) {
  QImage window(kCanvas, QImage::Format_ARGB32_Premultiplied);
  QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    picture.fill(Qt::white);
    QPainter painter(&window);
    painter.drawImage(QPointF(0, 0), picture);
  }
}
BENCHMARK(BM_ViewFloor)->Unit(benchmark::kMillisecond);

// A new layout reaches an open view: its drilling order, compartments and plates.
void BM_PrepareScene(benchmark::State& state) {
  const LayoutResult result = LargeLayout();
  for (auto _ : state) {
    LayoutScene scene(result);
    benchmark::DoNotOptimize(scene.index.size());
  }
}
BENCHMARK(BM_PrepareScene)->Unit(benchmark::kMillisecond);

// Its floor: copying the layout, which the view keeps as it was laid out.
void BM_CopyLayout(benchmark::State& state) {
  const LayoutResult result = LargeLayout();
  for (auto _ : state) {
    LayoutResult copy = result;
    benchmark::DoNotOptimize(copy.CircleTable.data());
  }
}
BENCHMARK(BM_CopyLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo::app

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
