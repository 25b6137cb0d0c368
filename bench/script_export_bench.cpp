// Speed of the AutoCAD script export, in ns per written line: formatting alone, and the whole write
// (formatting, temporary file, fsync, rename) against writing the same bytes already formatted.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawing/recording_surface.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "base/safe_file_writer.h"
#include "export/script_writer.h"

namespace ruvo {
namespace {

LayoutResult LayOut(const RequestTexts& texts) { return LayoutTubes(ReadRequest(texts, '.')); }

// The largest layout the window allows with common tubes: Ds 4200, d0 10, Pt 13.
RequestTexts LargeShell() {
  RequestTexts texts;
  texts.Ds = "4200";
  texts.d0 = "10";
  texts.Pt = "13";
  return texts;
}

// range(0) picks the layout: 0 the window's defaults (475 tubes), 1 the large shell (about 92 000).
const BuiltLayout& Layout(int which) {
  static const BuiltLayout layouts[2] = {UneditedTubeSheet(LayOut(RequestTexts{})), UneditedTubeSheet(LayOut(LargeShell()))};
  return layouts[which];
}

constexpr double kScale = 7;  // a scale whose quotients are never whole numbers

std::string Script(const BuiltLayout& result) {
  const double half = result.layout.LayoutShellDiameter / 2;
  return FormatScript(result, half, half, kScale);
}

void ReportPerLine(benchmark::State& state, const BuiltLayout& built) {
  const double lines = built.layout.tubeCount + 7.0;
  state.counters["lines"] = lines;
  // Seconds per line (CPU time, or wall time for the writes), shown with an SI prefix: "310n" = 310 ns.
  using benchmark::Counter;
  state.counters["per_line"] = Counter(lines, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// A scratch file in the system's temporary folder, removed afterwards.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~ScratchFile() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string path() const { return folder_ + "/layout.scr"; }

 private:
  std::string folder_;
};

void BM_FormatScript(benchmark::State& state) {
  const BuiltLayout& result = Layout(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Script(result));
  ReportPerLine(state, result);
}
BENCHMARK(BM_FormatScript)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WriteScript(benchmark::State& state) {
  const BuiltLayout& result = Layout(static_cast<int>(state.range(0)));
  const double half = result.layout.LayoutShellDiameter / 2;
  ScratchFile file;
  for (auto _ : state) WriteScript(file.path(), result, half, half, kScale);
  ReportPerLine(state, result);
}
BENCHMARK(BM_WriteScript)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor for BM_WriteScript: the same bytes, formatted before the clock starts.
void BM_WritePreformatted(benchmark::State& state) {
  const BuiltLayout& result = Layout(static_cast<int>(state.range(0)));
  const std::string bytes = Script(result);
  ScratchFile file;
  for (auto _ : state) WriteFileReplacing(file.path(), bytes);
  ReportPerLine(state, result);
}
BENCHMARK(BM_WritePreformatted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
