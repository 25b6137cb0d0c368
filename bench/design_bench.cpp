// Speed of the design aids' tables: a table spread over the cores against the same layouts one after
// another on one core, and the full table of every whole millimetre against a lookup of one column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "design/parallel_for.h"
#include "design/shell_series.h"
#include "design/tube_table.h"
#include "engine/layout.h"

namespace ruvo::design {
namespace {

// Every 50 mm from 150 to 4200 (82 rows), all 13 arrangements, a row on the axis: 1066 layouts of
// every size the window lays out, the default tube and pitch (d0 25, Pt 32).
TableSpec SampledTable(int threads) {
  TableSpec plan;
  plan.DsTexts = ShellRange(150, 4200, 50, '.');
  plan.passTexts = AllPassTexts();
  plan.threads = threads;
  return plan;
}

// The full table: every whole millimetre from 150 to 4200, 13 arrangements, both axis choices.
TableSpec FullTable(int threads) {
  TableSpec plan = SampledTable(threads);
  plan.DsTexts = ShellRange(150, 4200, 1, '.');
  plan.axis = AxisModes::Both;
  return plan;
}

// Every benchmark here reports the same counters (the CSV output needs them all in its first row):
// "lines", the unit scripts/bench divides a time by (0: the whole time), and the layouts made.
void Report(benchmark::State& state, double lines, double layouts) {
  state.counters["lines"] = lines;
  state.counters["layouts"] = layouts;
}

void BM_SampledTable(benchmark::State& state) {
  const TableSpec plan = SampledTable(DefaultThreadCount());
  size_t layouts = 0;
  for (auto _ : state) {
    const std::optional<TubeTable> table = ComputeTubeTable(plan);
    layouts = table->layouts;
    benchmark::DoNotOptimize(table->rows.data());
  }
  Report(state, static_cast<double>(layouts), static_cast<double>(layouts));
}
BENCHMARK(BM_SampledTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same requests laid out one after another on this thread, compute only. Its "lines"
// are layouts times cores, so its time per line is one layout's time divided by the number of cores.
void BM_SampledLayoutsOneCore(benchmark::State& state) {
  const TableSpec plan = SampledTable(1);
  std::vector<LayoutRequest> requests;
  for (const std::string& Ds : plan.DsTexts) {
    for (const std::string& pass : plan.passTexts) {
      RequestTexts texts;
      texts.Ds = Ds;
      texts.pass = pass;
      requests.push_back(ReadRequest(texts, '.'));
    }
  }
  for (auto _ : state) {
    for (const LayoutRequest& request : requests) {
      const LayoutResult result = LayoutTubes(request, kDiagramFrame, LayoutDetail::CountsOnly);
      benchmark::DoNotOptimize(result.tubeCount);
    }
  }
  Report(state, static_cast<double>(requests.size()) * DefaultThreadCount(), static_cast<double>(requests.size()));
}
BENCHMARK(BM_SampledLayoutsOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullTable(benchmark::State& state) {
  const TableSpec plan = FullTable(static_cast<int>(state.range(0)) == 0 ? DefaultThreadCount() : 1);
  size_t layouts = 0;
  for (auto _ : state) {
    const std::optional<TubeTable> table = ComputeTubeTable(plan);
    layouts = table->layouts;
    benchmark::DoNotOptimize(table->rows.data());
  }
  Report(state, 0, static_cast<double>(layouts));
}
// 0: every core; 1: one thread.
BENCHMARK(BM_FullTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The one-pass column of the full table as exact counts (one pixel per mm), laid out.
void BM_ExactColumn(benchmark::State& state) {
  TableSpec plan = FullTable(DefaultThreadCount());
  plan.passTexts = {"1"};
  plan.axis = AxisModes::Centred;
  plan.mode = CountMode::Exact;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTubeTable(plan)->rows.data());
  Report(state, 0, static_cast<double>(plan.DsTexts.size()));
}
BENCHMARK(BM_ExactColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a lookup-based one-pass count needs for the same column: a table of exact counts by bundle
// diameter, precomputed (here from our own exact counts, once per process), then one binary search
// per row.
void BM_LookupColumn(benchmark::State& state) {
  static const std::pair<std::vector<double>, std::vector<int>> lookup = [] {
    TableSpec plan = FullTable(DefaultThreadCount());
    plan.passTexts = {"1"};
    plan.mode = CountMode::Exact;
    plan.axis = AxisModes::Centred;
    const TubeTable table = *ComputeTubeTable(plan);
    std::vector<double> diameters;
    std::vector<int> counts;
    for (const TableRow& row : table.rows) {
      diameters.push_back(row.Ds);
      counts.push_back(*row.counts[0][0].tubeCount);
    }
    return std::pair{diameters, counts};
  }();
  const std::vector<double>& diameters = lookup.first;
  std::vector<int> column(diameters.size());
  for (auto _ : state) {
    for (size_t r = 0; r < diameters.size(); ++r) {
      const auto at = std::upper_bound(diameters.begin(), diameters.end(), diameters[r]) - diameters.begin() - 1;
      column[r] = lookup.second[static_cast<size_t>(at)];
    }
    benchmark::DoNotOptimize(column.data());
  }
  Report(state, 0, 0);
}
BENCHMARK(BM_LookupColumn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace ruvo::design

BENCHMARK_MAIN();
