// Speed of the command line's whole path on the 92 000-tube layout (read the options, lay out, build
// the tube sheet, run the checks, print the JSON) against the engine alone on the same request: the
// command line draws nothing it does not write.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "geometry/frame.h"

namespace ruvo {
namespace {

const std::vector<std::string> kLargeShell = {"--Ds", "4200", "--d0", "10", "--Pt", "13", "--json"};

void BM_CliPath(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out, err, notes;
    benchmark::DoNotOptimize(cli::RunCli(kLargeShell, out, err, notes));
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_CliPath)->Unit(benchmark::kMillisecond);

// The layout the command line lays out, with its texts, and nothing else.
void BM_CliEngineAlone(benchmark::State& state) {
  RequestTexts texts;
  texts.Ds = "4200";
  texts.d0 = "10";
  texts.Pt = "13";
  const LayoutRequest request = ReadRequest(texts, '.');
  for (auto _ : state) {
    const LayoutResult result = LayoutTubes(request, kDiagramFrame);
    benchmark::DoNotOptimize(result.CircleTable.data());
  }
}
BENCHMARK(BM_CliEngineAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
