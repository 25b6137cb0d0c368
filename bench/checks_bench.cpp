// Speed of the design checks on the 92 000-tube layout against a floor that reads every tube once.
#include <benchmark/benchmark.h>

#include <cmath>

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
