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
#include "cli/tube_sheet_options.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "built/built_layout.h"
#include "engine/layout.h"
#include "engine/pass_balance_text.h"
#include "engine/request_inputs.h"
#include "ruvo_version.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = kExitFailure;

// What the rules could not do, as notes: the layout stands, the files are written.
void ReportTubeSheetShortfalls(const BuiltLayout& built, std::ostream& err) {
  if (built.targetTubes && built.counts.tubes != *built.targetTubes) {
    err << "ruvo-cli: the target of " << *built.targetTubes << " tubes was not reached: " << built.counts.tubes
        << " tubes remain\n";
  }
  if (built.tieRodsPlaced < built.tieRodsAsked) {
    err << "ruvo-cli: only " << built.tieRodsPlaced << " of " << built.tieRodsAsked
        << " tie rods found a tube position on the bundle's edge\n";
  }
  if (built.droppedEdits > 0) err << "ruvo-cli: " << built.droppedEdits << " hole edits found no position\n";
}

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
  BuiltLayout built;
  try {
    const LayoutRequest request = ReadLayoutRequest(options, separator);
    const Frame frame = surface.GetClientRect();
    result = LayoutTubes(request, frame);
    // The diagram shows the layout as laid out; the files and counts show it as built.
    DrawDiagram(result, DiagramView(frame, request.Ds), surface);
    built = options.tubeSheet.any() ? BuildTubeSheet(BaseLayout(result), EditsOf(options.tubeSheet, result))
                                    : UneditedTubeSheet(result);
  } catch (const UserError& e) {
    // As the window shows it: the error box's message with its full stop, a notice as it stands.
    err << e.shownText() << "\n";
    return kFailure;
  }

  ReportTubeSheetShortfalls(built, err);
  if (options.tracePath && WriteTraceFile(*options.tracePath, surface, err) != kExitSuccess) return kFailure;

  int status = kExitSuccess;
  if (options.scriptPath) {
    status = WriteScriptFile(*options.scriptPath, options.scaleText, separator, built, err);
    if (status == kExitFailure) return status;
  }
  if (!WriteDrawingOutputs(options.drawings, built, err)) return kFailure;
  if (options.json) {
    out << JsonSummary(built);
  } else {
    for (const PlacedText& line : built.layout.legend) out << line.text << "\n";
    for (const PlacedText& line : built.kindLegend) out << line.text << "\n";
    const PassBalance& balance = built.passTubes;
    out << "各管程管数:" << PassTubesText(balance) << " (偏差 " << DeviationText(balance.deviation, separator)
        << ")\n";
  }
  return status;
}

}  // namespace ruvo::cli
