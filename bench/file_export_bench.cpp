// Speed of the DXF and drilling-list exports of the 92 000-tube layout: the whole write (formatting,
// temporary file, fsync, rename) against writing the same bytes, formatted before the clock starts.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "export/drilling_list.h"
#include "export/dxf_writer.h"
#include "base/safe_file_writer.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

const BuiltLayout& LargeShell() { return test::LargeShellSheet(); }

// A scratch folder in the system's temporary folder, removed afterwards.
class ScratchFile {
 public:
  // mkdtemp replaces the XXXXXX in the string's own buffer, so the pattern names the new folder
  // only when the call succeeds.
  explicit ScratchFile(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    path_ = folder_ + "/" + name;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~ScratchFile() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// The counter records the size of one written file, set once after the timed loop.
void SetBytes(benchmark::State& state, size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WriteDxf(benchmark::State& state) {
  ScratchFile file("layout.dxf");
  // Each iteration formats and writes the whole file. The formatting after the loop runs outside
  // the clock and only feeds the byte counter.
  for (auto _ : state) WriteDxf(file.path(), LargeShell());
  SetBytes(state, FormatDxf(LargeShell()).size());
}
// Wall time is used because fsync and rename wait on the disk, which CPU time would not count.
BENCHMARK(BM_WriteDxf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteDxfBytes(benchmark::State& state) {
  const std::string bytes = FormatDxf(LargeShell());
  ScratchFile file("layout.dxf");
  // Only the write is timed here, so the gap to BM_WriteDxf is the formatting.
  for (auto _ : state) WriteFileReplacing(file.path(), bytes);
  SetBytes(state, bytes.size());
}
BENCHMARK(BM_WriteDxfBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteDrillingList(benchmark::State& state) {
  ScratchFile file("layout.csv");
  for (auto _ : state) WriteDrillingList(file.path(), LargeShell());
  SetBytes(state, FormatDrillingList(LargeShell()).size());
}
BENCHMARK(BM_WriteDrillingList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteDrillingListBytes(benchmark::State& state) {
  const std::string bytes = FormatDrillingList(LargeShell());
  ScratchFile file("layout.csv");
  for (auto _ : state) WriteFileReplacing(file.path(), bytes);
  SetBytes(state, bytes.size());
}
BENCHMARK(BM_WriteDrillingListBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo

BENCHMARK_MAIN();
