// An edit of the 92 000-tube layout as the window makes it: the tube sheet built again from the
// unedited layout and every edit so far. The window's goal for an edit and its repaint is 50 ms;
// layout_view_qtbench holds the repaint.
#include <benchmark/benchmark.h>

#include "built/built_layout.h"
#include "export/drilling_list.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

// range(0): 0 one hand edit, 1 one hand edit with the tie rods and dummy tubes by rule.
void BM_EditLargeLayout(benchmark::State& state) {
  const BaseLayout base(test::LargeShellLayout());
  TubeSheetEdits edits;
  edits.holes.push_back(HoleEditOfNumber(base.layout(), 1000, HoleKind::Plugged));
  if (state.range(0) == 1) {
    edits.components.tieRods = TieRodRequest{};
    edits.components.dummyTubes = DummyTubeRequest{};
  }
  for (auto _ : state) {
    BuiltLayout built = BuildTubeSheet(base, edits);
    benchmark::DoNotOptimize(built);
  }
  state.counters["holes"] = base.holeCount();
}
BENCHMARK(BM_EditLargeLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo
BENCHMARK_MAIN();
