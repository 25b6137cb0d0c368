// Speed of the tube sheet's STEP solid for the 92 000-tube layout (Ds 4200, d0 10, Pt 13), a plate
// 100 mm thick of the shell's diameter: the solid alone (face with every hole wire, extrusion), the
// text of that solid alone (our walk of its faces, edges and vertices), and the whole STEP text (the
// solid and its text). Built only where Open CASCADE is.
#include <benchmark/benchmark.h>

#include "solid/step_file.h"
#include "solid/step_text.h"
#include "solid/tube_sheet_solid.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

solid::TubeSheetPlate Plate() { return {.thickness = 100, .diameter = test::LargeShellSheet().layout.LayoutShellDiameter}; }

// The same shell in 4 passes with GB 151's tie rods, its partition lanes 10 mm either side of the
// plates (the standard's lanes of these tubes are narrower than the grooves): its sheet has two
// partition grooves and blind holes.
const BuiltLayout& GroovedSheet() {
  static const BuiltLayout built = [] {
    RequestTexts texts = test::LargeShellTexts();
    // Moved in from strings of their own: GCC 12 warns falsely (-Wrestrict) on assigning the literals at -O3.
    texts.pass = std::string("4");
    texts.bs = std::string("10");
    TubeSheetEdits edits;
    edits.components.tieRods = TieRodRequest{};
    return BuildTubeSheet(BaseLayout(LayoutTubes(ReadRequest(texts, '.'))), edits);
  }();
  return built;
}

// Every benchmark reports the same counters: the CSV report takes its columns from the first.
void Report(benchmark::State& state, const BuiltLayout& sheet, size_t bytes) {
  const solid::SheetHoles holes = solid::SheetHolesOf(sheet);
  state.counters["holes"] = static_cast<double>(holes.through.size() + holes.blind.size());
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["grooves"] = static_cast<double>(&sheet == &GroovedSheet() ? sheet.partitionPlates.lines.size() : 0);
}

void BM_MakeStepSolid(benchmark::State& state) {
  const solid::SheetHoles holes = solid::SheetHolesOf(test::LargeShellSheet());
  for (auto _ : state) benchmark::DoNotOptimize(solid::MakeTubeSheetSolid(holes, {}, Plate()));
  Report(state, test::LargeShellSheet(), 0);
}
BENCHMARK(BM_MakeStepSolid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_StepTextOfSolid(benchmark::State& state) {
  const TopoDS_Shape solid = solid::MakeTubeSheetSolid(solid::SheetHolesOf(test::LargeShellSheet()), {}, Plate());
  size_t bytes = 0;
  for (auto _ : state) bytes = solid::StepTextOf(solid, {"RV", "管板"}).value_or("").size();
  Report(state, test::LargeShellSheet(), bytes);
}
BENCHMARK(BM_StepTextOfSolid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_FormatStep(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) bytes = solid::FormatTubeSheetStep(test::LargeShellSheet(), Plate(), {"RV", "管板"}).size();
  Report(state, test::LargeShellSheet(), bytes);
}
BENCHMARK(BM_FormatStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The grooved sheet's whole STEP text: the channel side parted along the grooves, the holes put in
// their lands, the stacked extrusions and our walk, without Open CASCADE's translator.
void BM_FormatGroovedStep(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) bytes = solid::FormatTubeSheetStep(GroovedSheet(), Plate(), {"RV", "管板"}).size();
  Report(state, GroovedSheet(), bytes);
}
BENCHMARK(BM_FormatGroovedStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
