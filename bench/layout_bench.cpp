// Speed of LayoutTubes against its floor: a bare walk of the same lattice over the same limit circle
// that only tests the circle and appends the centres (mirror images included) to a vector.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/records.h"
#include "drawing/diagram.h"
#include "drawing/recording_surface.h"
#include "engine/lattice.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "engine/standard_clearances.h"
#include "engine/tube_walk.h"

namespace ruvo {
namespace {

// range(0) picks the request: 0 the window's defaults (Ds 800, d0 25, Pt 32: 475 tubes),
// 1 the largest shell with small tubes (Ds 4200, d0 10, Pt 13: about 92 000 tubes).
LayoutRequest Request(int which) {
  RequestTexts texts;
  if (which == 1) {
    texts.Ds = "4200";
    texts.d0 = "10";
    texts.Pt = "13";
  }
  return ReadRequest(texts, '.');
}

LayoutResult LayOut(int which) { return LayoutTubes(Request(which)); }

void ReportTubes(benchmark::State& state, int tubeCount) {
  state.counters["tubes"] = tubeCount;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * tubeCount);
}

// range(1): 0 compute only (tables and counts, no legend texts), 1 the whole layout with its texts
// drawn onto a recording surface, as ruvo-cli --trace does.
void BM_LayoutTubes(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const bool draw = state.range(1) != 0;
  const LayoutRequest request = Request(which);
  RecordingSurface surface(kDiagramWidth, kDiagramHeight);
  const ViewTransform view = DiagramView(kDiagramFrame, request.Ds);
  int tubes = 0;
  for (auto _ : state) {
    if (draw) {
      surface.Clear();
      const LayoutResult result = LayoutTubes(request);
      DrawDiagram(result, view, surface);
      tubes = result.tubeCount;
    } else {
      const LayoutResult result = LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly);
      benchmark::DoNotOptimize(result.CircleTable.data());
      tubes = result.tubeCount;
    }
  }
  ReportTubes(state, tubes);
}
BENCHMARK(BM_LayoutTubes)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The same requests with the columns shifted half a step off the vertical axis (列跨中), compute only:
// the walk only starts its rows elsewhere, so this should match BM_LayoutTubes/N/0.
void BM_LayoutShiftedColumns(benchmark::State& state) {
  LayoutRequest request = Request(static_cast<int>(state.range(0)));
  request.shiftColumns = true;
  int tubes = 0;
  for (auto _ : state) {
    const LayoutResult result = LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly);
    benchmark::DoNotOptimize(result.CircleTable.data());
    tubes = result.tubeCount;
  }
  ReportTubes(state, tubes);
}
BENCHMARK(BM_LayoutShiftedColumns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the walk without view, lanes, pixels or drawing. Same limit radius (as the engine
// drew it), same lattice and first row, same records in the same table.
std::vector<CircleRecord> BareLatticeWalk(double Rl, double d0, const Lattice& lattice, size_t reserve) {
  std::vector<CircleRecord> table;
  table.reserve(reserve);
  const double inner = Rl - d0 / 2;
  double y = 0;
  for (int row = 0;; ++row) {
    for (double x = row % 2 == 0 ? 0 : lattice.oddRowOffset;; x += lattice.columnStep) {
      if (!(inner > std::sqrt(x * x + y * y))) break;
      table.push_back({x, y, d0 / 2});
      if (x > kZeroThreshold) table.push_back({-x, y, d0 / 2});
      if (y > kZeroThreshold) table.push_back({x, -y, d0 / 2});
      if (x > kZeroThreshold && y > kZeroThreshold) table.push_back({-x, -y, d0 / 2});
    }
    if (!(inner > y)) break;
    y += lattice.rowStep;
  }
  return table;
}

void BM_LatticeWalkFloor(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const LayoutResult reference = LayOut(which);
  const LayoutRequest request = Request(which);
  const double Rl = reference.effectiveLimitRadius;
  const Lattice lattice = MakeLattice(request.pattern, request.rotated, request.Pt);
  const double estimate = EstimateTubeRecords(Rl, request.pattern, request.rotated, request.Pt);
  const auto reserve = static_cast<size_t>(estimate * 1.05) + 64;
  size_t records = 0;
  for (auto _ : state) {
    const std::vector<CircleRecord> table = BareLatticeWalk(Rl, request.d0, lattice, reserve);
    records = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  if (records != static_cast<size_t>(reference.tubeCount)) {
    state.SkipWithError("the floor walk does not find the engine's tubes");
  }
  ReportTubes(state, static_cast<int>(records));
}
BENCHMARK(BM_LatticeWalkFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
