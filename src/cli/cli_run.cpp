// ruvo-cli: reads the inputs as the window's layout command does, lays out in the frame of the
// surface asked for, and prints the summary, the trace or the script.
#include "cli/cli_run.h"

#include "base/number_text.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "cli/cli_options.h"
#include "cli/design_run.h"
#include "cli/drawing_outputs.h"
#include "cli/exit_status.h"
#include "cli/file_outputs.h"
#include "cli/json_summary.h"
#include "document/design_file.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "engine/layout.h"
#include "engine/pass_balance_text.h"
#include "engine/request_inputs.h"
#include "ruvo_version.h"
#include "standards/standards_data.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = kExitFailure;

// One line per failed check: its id, its title and its message.
void WriteFailedChecks(const std::vector<checks::CheckResult>& results, std::ostream& notes) {
  for (const checks::CheckResult& check : results) {
    if (!check.passed) notes << "校核未通过 " << check.id << " (" << checks::CheckTitle(check.id) << "): " << check.message << "\n";
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCli(args, out, err, err);
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::ostream& checkNotes) {
  if (!args.empty() && IsDesignCommand(args[0])) return RunDesignCommand(args, out, err);
  CliOptions options;
  try {
    options = ParseCommandLine(args);
  } catch (const UsageError& e) {
    err << "ruvo-cli: " << e.what() << "\n" << kUsage;
    return kFailure;
  } catch (const UserError& e) {
    err << e.shownText() << "\n";  // a design file that cannot be read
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
  std::vector<checks::CheckResult> checkResults;
  try {
    // The design is what was given, written whatever the layout then makes of it.
    if (options.saveDesignPath) WriteDesignFile(*options.saveDesignPath, DesignOfOptions(options, separator));
    const LayoutRequest request = ReadLayoutRequest(options, separator);
    const Frame frame = surface.GetClientRect();
    result = LayoutTubes(request, frame);
    DrawDiagram(result, DiagramView(frame, request.Ds), surface);
    checkResults = checks::RunChecks(result, standards::Gb151Values());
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
  DrawingOutputs drawings = options.drawings;
  drawings.sheet.failedChecks = checks::FailedCheckLines(checkResults);  // the release drawing's data table
  if (!WriteDrawingOutputs(drawings, result, err)) return kFailure;
  if (options.bendsPath && WriteBendScheduleFile(*options.bendsPath, result, err) != kExitSuccess) {
    return kFailure;
  }
  if (options.json) {
    std::optional<DrillingListOptions> csv;
    if (options.drawings.csv) csv = options.drawings.csvOptions;
    out << JsonSummary(result, checkResults, csv);
  } else {
    for (const PlacedText& line : result.legend) out << line.text << "\n";
    const PassBalance balance = BalanceOf(result);
    out << "各管程管数:" << PassTubesText(balance) << " (偏差 " << DeviationText(balance.deviation, separator)
        << ")\n";
    if (const std::string plates = PlateLaneText(balance); !plates.empty()) out << plates << "\n";
  }
  WriteFailedChecks(checkResults, checkNotes);
  if (options.strict && status == kExitSuccess && !checks::AllPassed(checkResults)) status = kExitChecksFailed;
  return status;
}

}  // namespace ruvo::cli
