// Speed of FormatNumber over a fixed set of a million doubles against its floor, std::to_chars with
// 15 significant digits on the same set.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"

namespace ruvo {
namespace {

constexpr size_t kValues = 1000000;

// Script-like numbers: coordinates and radii of a large shell, from 0 to 4200 mm, with the full
// 53-bit fractions that quotients like (x + H) / N have. The seed fixes the set.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 generator(20261216);
    std::uniform_real_distribution<double> length(0, 4200);
    std::vector<double> v(kValues);
    for (double& x : v) x = length(generator);
    return v;
  }();
  return values;
}

void ReportValues(benchmark::State& state, size_t bytes) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_FormatNumber(benchmark::State& state) {
  const std::vector<double>& values = Values();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const double v : values) bytes += FormatNumber(v, '.').size();
    benchmark::DoNotOptimize(bytes);
  }
  ReportValues(state, bytes);
}
BENCHMARK(BM_FormatNumber)->Unit(benchmark::kMillisecond);

// The script writer's way: appended to one buffer, no string per number.
void BM_AppendNumber(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::string out;
  out.reserve(kValues * 24);
  for (auto _ : state) {
    out.clear();
    for (const double v : values) {
      AppendNumber(out, v, '.');
      out += ' ';
    }
    benchmark::DoNotOptimize(out.data());
  }
  ReportValues(state, out.size() - kValues);
}
BENCHMARK(BM_AppendNumber)->Unit(benchmark::kMillisecond);

void BM_ToChars15Floor(benchmark::State& state) {
  const std::vector<double>& values = Values();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    char buffer[32];
    for (const double v : values) {
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
      bytes += static_cast<size_t>(end - buffer);
    }
    benchmark::DoNotOptimize(bytes);
  }
  ReportValues(state, bytes);
}
BENCHMARK(BM_ToChars15Floor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
