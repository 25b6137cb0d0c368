// An edit in 布管图 on the largest layout (Ds 4200, d0 10, Pt 13: 91 933 tubes), as the window makes
// it: one hole's kind set through the hole editor (the document's tube sheet built again, the scene
// prepared), the canvas's picture of the whole sheet repainted (1600 x 1000 pixels) and the checks
// block's queued run. The goal is one frame at 60 Hz, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>

#include "app/checks_block.h"
#include "app/hole_editor.h"
#include "app/layout_painter.h"
#include "support/layout_fixture.h"

namespace ruvo::app {
namespace {

const QSize kCanvas(1600, 1000);  // pixels

// Arg: 0 a hand edit alone, 1 with the tie rods and dummy tubes laid out by rule as well.
void BM_EditAndRepaint(benchmark::State& state) {
  DesignDocument document('.');
  HoleEditor editor(&document);
  ChecksBlock checks(&document, nullptr);
  document.ShowLayout(test::LargeShellTexts(), test::LargeShellLayout());
  if (state.range(0) == 1) {
    TubeSheetComponents components;
    components.tieRods = TieRodRequest{};
    components.dummyTubes = DummyTubeRequest{};
    editor.SetComponents(components);
  }
  const CircleRecord& hole = editor.scene()->result.Tube(1000);
  const HolePosition at{hole.x, hole.y};
  const LayoutViewport view = LayoutViewport::Fit(editor.scene()->ShellRadius(), QRectF(QPointF(0, 0), QSizeF(kCanvas)), 16);
  QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
  LayoutStyle style;
  bool plugged = false;
  for (auto _ : state) {
    // Plugged and back again, each an edit of its own.
    plugged = !plugged;
    editor.SetKinds({at}, plugged ? HoleKind::Plugged : HoleKind::Tube);
    RenderLayoutInto(picture, *editor.scene(), view, style);
    QCoreApplication::processEvents();  // the checks, queued behind the picture
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["holes"] = editor.scene()->result.tubeCount;
  if (checks.results().empty()) state.SkipWithError("the checks did not run");
}
BENCHMARK(BM_EditAndRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
