// An edit of the 92 000-tube layout as the window makes it: the tube sheet built again from the
// unedited layout and every edit so far. The window's goal for an edit and its repaint is 50 ms;
// layout_view_qtbench holds the repaint.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "built/built_layout.h"
#include "export/drilling_list.h"
#include "built/built_fixture.h"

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
  // Both benchmarks report the same counters: the CSV report takes its columns from the first.
  state.counters["holes"] = base.holeCount();
  state.counters["edits"] = static_cast<double>(edits.holes.size());
}
BENCHMARK(BM_EditLargeLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Many hand edits of positions the layout lacks, as a design file may hold them: every other hole of
// each row of the 92 000-tube layout taken out, range(0) of them added back by hand and each added one
// plugged after (twice as many edits). Linear in the edits: ten times the edits, about ten times the time.
void BM_ManyAddedHoles(benchmark::State& state) {
  static const test::Thinned thinned = test::Thin(test::LargeShellLayout());
  const BaseLayout base(thinned.layout);
  const size_t count = std::min(static_cast<size_t>(state.range(0)), thinned.taken.size());
  TubeSheetEdits edits;
  for (const HoleKind kind : {HoleKind::Tube, HoleKind::Plugged}) {
    for (size_t i = 0; i < count; ++i) edits.holes.push_back({thinned.taken[i].x, thinned.taken[i].y, kind});
  }
  for (auto _ : state) {
    BuiltLayout built = BuildTubeSheet(base, edits);
    benchmark::DoNotOptimize(built);
  }
  state.counters["holes"] = base.holeCount();
  state.counters["edits"] = static_cast<double>(edits.holes.size());
}
BENCHMARK(BM_ManyAddedHoles)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo
BENCHMARK_MAIN();
