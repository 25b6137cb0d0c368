// ruvo-cli: reads the inputs as the window's layout command does, lays out in the frame of the
// surface asked for, and prints the summary, the trace or the script.
#include "cli/cli_run.h"

#include "base/number_text.h"
#include "cli/cli_options.h"
#include "cli/design_run.h"
#include "cli/drawing_outputs.h"
#include "cli/exit_status.h"
#include "cli/file_outputs.h"
#include "cli/json_summary.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "engine/layout.h"
#include "engine/pass_balance_text.h"
#include "engine/request_inputs.h"
#include "ruvo_version.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = kExitFailure;

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && IsDesignCommand(args[0])) return RunDesignCommand(args, out, err);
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
  if (options.version) {
    out << VersionLine("ruvo-cli");
    return 0;
  }

  const char separator = options.decimalSeparator.value_or(LocaleDecimalSeparator());
  RecordingSurface surface(options.surfaceWidth, options.surfaceHeight);
  LayoutResult result;
  try {
    const LayoutRequest request = ReadLayoutRequest(options, separator);
    const Frame frame = surface.GetClientRect();
    result = LayoutTubes(request, frame);
    DrawDiagram(result, DiagramView(frame, request.Ds), surface);
  } catch (const UserError& e) {
    // As the window shows it: the error box's message with its full stop, a notice as it stands.
    err << e.shownText() << "\n";
    return kFailure;
  }

  if (options.tracePath && WriteTraceFile(*options.tracePath, surface, err) != kExitSuccess) return kFailure;

  int status = kExitSuccess;
  if (options.scriptPath) {
    status = WriteScriptFile(*options.scriptPath, options.scaleText, separator, result, err);
    if (status == kExitFailure) return status;
  }
  if (!WriteDrawingOutputs(options.drawings, result, err)) return kFailure;
  if (options.bendsPath && WriteBendScheduleFile(*options.bendsPath, result, 0, err) != kExitSuccess) {
    return kFailure;
  }
  if (options.json) {
    out << JsonSummary(result);
  } else {
    for (const PlacedText& line : result.legend) out << line.text << "\n";
    const PassBalance balance = BalanceOf(result);
    out << "各管程管数:" << PassTubesText(balance) << " (偏差 " << DeviationText(balance.deviation, separator)
        << ")\n";
  }
  return status;
}

}  // namespace ruvo::cli
