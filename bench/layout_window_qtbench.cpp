// The largest layout in the window: painting its 92 000 tubes into the diagram's off-screen image
// (aliased, as the window draws), and the whole layout command, against the engine alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "app/form_vorn.h"
#include "app/qt_drawing_surface.h"
#include "app/user_prompts.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"

namespace ruvo::app {
namespace {

constexpr int kDiagramWidth = 740;  // PaintBox1, pixels
constexpr int kDiagramHeight = 688;

LayoutRequest LargeShell() {
  RequestTexts texts;
  texts.Ds = "4200";
  texts.d0 = "10";
  texts.Pt = "13";
  return ReadRequest(texts, '.');
}

// The floor: the same layout computed without drawing.
void BM_EngineAlone(benchmark::State& state) {
  const LayoutRequest request = LargeShell();
  int tubes = 0;
  for (auto _ : state) tubes = LayoutTubes(request).tubeCount;
  state.counters["tubes"] = tubes;
}
BENCHMARK(BM_EngineAlone)->Unit(benchmark::kMillisecond);

void BM_PaintLayout(benchmark::State& state) {
  QImage picture(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  const QFont font = TFormVORN::WindowFont();
  const LayoutRequest request = LargeShell();
  const ViewTransform view = DiagramView(kDiagramFrame, request.Ds);
  int tubes = 0;
  for (auto _ : state) {
    picture.fill(kPanelColour);
    QtDrawingSurface surface(picture, font);
    const LayoutResult result = LayoutTubes(request);
    DrawDiagram(result, view, surface);
    tubes = result.tubeCount;
  }
  state.counters["tubes"] = tubes;
}
BENCHMARK(BM_PaintLayout)->Unit(benchmark::kMillisecond);

// A box would wait for a person: any message fails the benchmark instead.
class NoPrompts : public UserPrompts {
 public:
  void ShowError(const QString& message) override { shown = message; }
  void ShowMessage(const QString& message) override { shown = message; }
  std::optional<QString> AskScriptFileName(const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> AskSaveFileName(const OutputFileKind&, const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<ChosenFile> AskSaveFileChoice(const std::vector<OutputFileKind>&, size_t, const QString&,
                                              const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> AskOpenFileName(const OutputFileKind&, const QString&) override { return std::nullopt; }
  UnsavedChoice AskSaveChanges(const QString&) override { return UnsavedChoice::Cancel; }
  std::optional<DrillingListOptions> AskDrillingListOptions(const DrillingListOptions&) override { return std::nullopt; }
  std::optional<ReleaseSheetOptions> AskReleaseSheetOptions(const ReleaseSheetOptions&) override { return std::nullopt; }
  std::optional<solid::TubeSheetPlate> AskSheetPlate(const solid::TubeSheetPlate&) override { return std::nullopt; }
  std::optional<QString> shown;
};

// btDoClick as the user's Enter runs it: reads the boxes, lays out and paints, shows the clearances
// used, stamps the logo and puts the picture on the paint box.
void BM_LayoutCommand(benchmark::State& state) {
  TFormVORN form;
  auto* prompts = new NoPrompts;
  form.SetPrompts(std::unique_ptr<UserPrompts>(prompts));
  form.SetInputTexts({.Ds = "4200", .d0 = "10", .Pt = "13"});
  for (auto _ : state) form.btDoClick();
  if (prompts->shown) state.SkipWithError(prompts->shown->toStdString().c_str());
  state.counters["tubes"] = form.lastLayout().tubeCount;
}
BENCHMARK(BM_LayoutCommand)->Unit(benchmark::kMillisecond);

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
