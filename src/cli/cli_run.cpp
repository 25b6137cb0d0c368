// ruvo-cli: reads the inputs as the window's layout command does, lays out on a recording surface,
// and prints the summary, the trace or the script.
#include "cli/cli_run.h"

#include "base/number_text.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/file_outputs.h"
#include "cli/json_summary.h"
#include "drawing/recording_surface.h"
#include "engine/layout_engine.h"
#include "engine/request_inputs.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = kExitFailure;

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliOptions options;
  try {
    options = ParseCommandLine(args);
  } catch (const UsageError& e) {
    err << "ruvo-cli: " << e.what() << "\n" << kUsage;
    return kFailure;
  }
  if (options.help) {
    out << kUsage;
    return 0;
  }

  const char separator = options.decimalSeparator.value_or(LocaleDecimalSeparator());
  RecordingSurface surface(options.surfaceWidth, options.surfaceHeight);
  LayoutEngine engine;
  try {
    LayoutRequest request = ReadLayoutRequest(options, separator);
    request.surface = &surface;
    engine.DrawEnabled = true;
    engine.LayoutTubes(request);
  } catch (const ShellTooLargeError& e) {
    // The window shows this one in a plain message box, as it stands.
    err << e.what() << "\n";
    return kFailure;
  } catch (const UserError& e) {
    // As the window's error box shows it: the message with a full stop.
    err << e.what() << ".\n";
    return kFailure;
  }

  if (options.tracePath && WriteTraceFile(*options.tracePath, surface, err) != kExitSuccess) return kFailure;

  const LayoutResult& result = engine.result();
  int status = kExitSuccess;
  if (options.scriptPath) {
    status = WriteScriptFile(*options.scriptPath, options.scaleText, separator, result, err);
    if (status == kExitFailure) return status;
  }
  if (options.json) {
    out << JsonSummary(result);
  } else {
    for (const std::string& line : result.legend) out << line << "\n";
  }
  return status;
}

}  // namespace ruvo::cli
