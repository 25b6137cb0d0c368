// Speed of the PDF, SVG and PNG pictures of the 92 000-tube layout: the whole write (painting,
// encoding, temporary file, fsync, rename) against writing the same bytes, made before the clock starts.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/safe_file_writer.h"
#include "support/layout_fixture.h"
#include "picture/picture_writer.h"

namespace ruvo::picture {
namespace {

const BuiltLayout& LargeShell() { return test::LargeShellSheet(); }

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
  std::string path() const { return folder_ + "/picture"; }

 private:
  std::string folder_;
};

// range(0): 0 the PDF, 1 the SVG, 2 the PNG (2000 pixels wide).
std::string Picture(int kind) {
  switch (kind) {
    case 0: return PdfOf(LargeShell());
    case 1: return SvgOf(LargeShell());
    default: return PngOf(LargeShell(), kDefaultPngWidth);
  }
}

void BM_WritePicture(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  ScratchFile file;
  for (auto _ : state) WriteFileReplacing(file.path(), Picture(kind));
  state.counters["bytes"] = static_cast<double>(Picture(kind).size());
}
BENCHMARK(BM_WritePicture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WritePictureBytes(benchmark::State& state) {
  const std::string bytes = Picture(static_cast<int>(state.range(0)));
  ScratchFile file;
  for (auto _ : state) WriteFileReplacing(file.path(), bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WritePictureBytes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo::picture

BENCHMARK_MAIN();
