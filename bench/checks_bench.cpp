// Speed of the design checks on the 92 000-tube layout against a floor that reads every tube once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "built/tube_sheet_edits.h"
#include "checks/check_session.h"
#include "checks/layout_checks.h"
#include "standards/standards_data.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

void BM_RunChecks(benchmark::State& state) {
  const BuiltLayout& layout = test::LargeShellSheet();
  const standards::Gb151 values = standards::LoadGb151(std::nullopt);
  for (auto _ : state) benchmark::DoNotOptimize(checks::RunChecks(layout, values));
  state.counters["tubes"] = layout.layout.tubeCount;
}
BENCHMARK(BM_RunChecks)->Unit(benchmark::kMillisecond);

// The checks after an edit in 布管图, as the window runs them: one hole plugged and back again, each a
// tube sheet built anew (outside the clock) and checked by the window's session.
void BM_ChecksAfterEdit(benchmark::State& state) {
  const BaseLayout base(test::LargeShellLayout());
  const CircleRecord& hole = base.hole(1000);
  TubeSheetEdits plugged;
  SetHoleKinds(plugged, std::vector<HolePosition>{{hole.x, hole.y}}, HoleKind::Plugged);
  const std::shared_ptr<const BuiltLayout> sheets[] = {std::make_shared<const BuiltLayout>(BuildTubeSheet(base, plugged)),
                                                       std::make_shared<const BuiltLayout>(BuildTubeSheet(base, {}))};
  checks::CheckSession session;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Run(sheets[next], standards::Standard::Gb151, LengthUnit::Millimetre));
    next ^= 1;
  }
  state.counters["tubes"] = base.holeCount();
}
BENCHMARK(BM_ChecksAfterEdit)->Unit(benchmark::kMillisecond);

// One pass over the tubes: the distance of each centre from the shell's centre.
void BM_ChecksFloor(benchmark::State& state) {
  const LayoutResult& layout = test::LargeShellLayout();
  for (auto _ : state) {
    double largest = 0;
    for (int k = 1; k <= layout.tubeCount; ++k) {
      const CircleRecord& tube = layout.Tube(k);
      largest = std::fmax(largest, std::sqrt(tube.x * tube.x + tube.y * tube.y));
    }
    benchmark::DoNotOptimize(largest);
  }
}
BENCHMARK(BM_ChecksFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
