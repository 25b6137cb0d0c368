// Fuzz target: a ruvo-cli command line (one argument per line) read as the CLI reads it, then laid out
// on a small recording surface, and with --scr formatted as a script in memory. Every input gives a
// layout (and script) or a clear refusal, in bounded time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "checks/layout_checks.h"
#include "cli/cli_options.h"
#include "cli/json_summary.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "export/script_writer.h"
#include "standards/standards_data.h"

namespace {

// Surfaces up to this many pixels a side keep each run short; larger ones wrap around.
constexpr int kMaxSurfaceSide = 1500;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte switches drawing on ('d') or off (anything else).
  const bool drawEnabled = data[0] == 'd';
  const std::vector<std::string> args =
      SplitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  ruvo::cli::CliOptions options;
  try {
    options = ruvo::cli::ParseCommandLine(args);
  } catch (const ruvo::cli::UsageError& e) {
    if (std::string(e.what()).empty()) Fail("usage error without a message");
    return 0;
  } catch (const ruvo::UserError& e) {
    // --design names a file that is read (never written): one that is not a design is refused.
    if (std::string(e.what()).empty()) Fail("design refused without a message");
    return 0;
  }
  // --trace, --scr and --save-design name files: this target never writes any; the script is only
  // formatted.
  const char separator = options.decimalSeparator.value_or('.');
  ruvo::RecordingSurface surface(options.surfaceWidth % (kMaxSurfaceSide + 1),
                                 options.surfaceHeight % (kMaxSurfaceSide + 1));
  ruvo::LayoutResult result;
  try {
    const ruvo::LayoutRequest request = ruvo::cli::ReadLayoutRequest(options, separator);
    const ruvo::Frame frame = surface.GetClientRect();
    result = ruvo::LayoutTubes(request, frame,
                               drawEnabled ? ruvo::LayoutDetail::Full : ruvo::LayoutDetail::CountsOnly);
    if (drawEnabled) ruvo::DrawDiagram(result, ruvo::DiagramView(frame, request.Ds), surface);
  } catch (const ruvo::UserError& e) {
    if (std::string(e.what()).empty()) Fail("refusal without a message");
    return 0;
  }

  if (result.tubeCount < 0 || result.tubeCount > ruvo::kMaxTubeRecords) Fail("tube count out of range");
  if (result.CircleTable.size() != static_cast<size_t>(result.tubeCount) + 2) Fail("circle table and count differ");
  if (drawEnabled && surface.calls().size() < static_cast<size_t>(result.tubeCount) + 2) Fail("a tube not drawn");
  const ruvo::BuiltLayout built = ruvo::UneditedTubeSheet(result);
  const std::vector<ruvo::checks::CheckResult> checks = ruvo::checks::RunChecks(built, ruvo::standards::Gb151Values());
  if (ruvo::cli::JsonSummary(built, checks).empty()) Fail("empty summary");

  if (options.scriptPath) {
    std::string script;
    try {
      const double scale = ruvo::ParseNumber(options.scaleText, separator);
      const double offset = ruvo::ScriptOffset(result);
      script = ruvo::FormatScript(built, offset, offset, scale);
    } catch (const ruvo::UserError& e) {
      if (std::string(e.what()).empty()) Fail("script refused without a message");
      return 0;
    }
    const auto lines = std::count(script.begin(), script.end(), '\n');
    if (result.tubeCount == 0 ? !script.empty() : lines != result.tubeCount + 7) Fail("script of the wrong length");
    if (!script.empty() && script.compare(script.size() - 2, 2, "\r\n") != 0) Fail("script not ended by CR LF");
  }
  return 0;
}
