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
#include "cli/option_table.h"
#include "cli/tube_sheet_options.h"
#include "document/design_file.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "built/built_layout.h"
#include "built/dummy_tubes.h"
#include "engine/layout.h"
#include "engine/pass_balance_text.h"
#include "engine/request_inputs.h"
#include "engine/summary_texts.h"
#include "ruvo_version.h"
#include "standards/standards_data.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = kExitFailure;

// A failed check's note: %1 its id, %2 its title, %3 its message.
constexpr TranslatableText kCheckFailed = RUVO_TEXT("Checks", "校核未通过 %1 (%2): %3");

// What the rules could not do, as notes: the layout stands, the files are written. Lengths in `unit`.
void ReportTubeSheetShortfalls(const BuiltLayout& built, LengthUnit unit, std::ostream& err) {
  if (built.targetTubes && built.counts.tubes != *built.targetTubes) {
    err << "ruvo-cli: the target of " << *built.targetTubes << " tubes was not reached: " << built.counts.tubes
        << " tubes remain";
    // An odd target of a U-tube bundle: its tubes go in pairs, two legs each.
    if (built.layout.request.uTube) err << " (a U-tube bundle loses whole U-tubes, two holes each)";
    err << "\n";
  }
  if (built.tieRodsPlaced < built.tieRodsAsked) {
    err << "ruvo-cli: only " << built.tieRodsPlaced << " of " << built.tieRodsAsked
        << " tie rods found a tube position between the baffle cuts\n";
  }
  for (const EmptyDummyLane& lane : built.emptyDummyLanes) {
    err << "ruvo-cli: " << EmptyDummyLaneText(lane, unit, built.layout.request.decimalSeparator) << "\n";
  }
  if (built.droppedEdits > 0) err << "ruvo-cli: " << built.droppedEdits << " hole edits found no position\n";
}

// One line per failed check: its id, its title and its message.
void WriteFailedChecks(const std::vector<checks::CheckResult>& results, std::ostream& notes) {
  for (const checks::CheckResult& check : results) {
    if (!check.passed) notes << FormatText(kCheckFailed, {check.id, checks::CheckTitle(check.id), check.message}) << "\n";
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
    err << "ruvo-cli: " << e.what() << "\n" << LayoutUsage();
    return kFailure;
  } catch (const UserError& e) {
    err << e.shownText() << "\n";  // a design file that cannot be read
    return kFailure;
  }
  if (options.help) {
    out << LayoutUsage();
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
  std::vector<checks::CheckResult> checkResults;
  try {
    // The design is what was given, written whatever the layout then makes of it; hole numbers need the
    // layout to find their positions.
    const bool numberedHoles = !options.tubeSheet.holes.empty();
    const DrillingPath numbering = options.drawings.csvOptions.path;  // --hole numbers the drilling list's
    if (options.saveDesignPath && !numberedHoles) WriteDesignFile(*options.saveDesignPath, DesignOfOptions(options, separator));
    const LayoutRequest request = ReadLayoutRequest(options, separator);
    const Frame frame = surface.GetClientRect();
    result = LayoutTubes(request, frame);
    if (options.saveDesignPath && numberedHoles) {
      WriteDesignFile(*options.saveDesignPath, DesignOfOptions(options, separator, &result));
    }
    // The diagram shows the layout as laid out; the files and counts show it as built. Drawn only for
    // the trace, the one output that records it: the pictures draw the sheet as built.
    if (options.tracePath) DrawDiagram(result, DiagramView(frame, request.Ds), surface);
    // The layout is not needed once built: moved, not copied.
    if (options.tubeSheet.any()) {
      const TubeSheetEdits edits = EditsOf(options.tubeSheet, result, numbering);
      built = BuildTubeSheet(BaseLayout(std::move(result)), edits, options.standard);
    } else {
      built = UneditedTubeSheet(std::move(result), options.standard);
    }
    checkResults = checks::RunChecks(built, options.standard, options.units);
  } catch (const UserError& e) {
    // As the window shows it: the error box's message with its full stop, a notice as it stands.
    err << e.shownText() << "\n";
    return kFailure;
  }

  ReportTubeSheetShortfalls(built, options.units, err);
  if (options.tracePath && WriteTraceFile(*options.tracePath, surface, err) != kExitSuccess) return kFailure;

  int status = kExitSuccess;
  if (options.scriptPath) {
    status = WriteScriptFile(*options.scriptPath, options.scaleText, separator, built, err);
    if (status == kExitFailure) return status;
  }
  DrawingOutputs drawings = options.drawings;
  drawings.sheet.unit = options.units;
  drawings.sheet.failedChecks = checks::FailedCheckLines(checkResults);  // the release drawing's data table
  if (!WriteDrawingOutputs(drawings, built, err)) return kFailure;
  if (WriteSolidFile(options.solid, options.drawings.sheet.titleBlock, built, err) != kExitSuccess) return kFailure;
  if (options.bendsPath && WriteBendScheduleFile(*options.bendsPath, built, err, options.units) != kExitSuccess) {
    return kFailure;
  }
  if (options.json) {
    std::optional<DrillingListOptions> csv;
    if (options.drawings.csv) csv = options.drawings.csvOptions;
    out << JsonSummary(built, checkResults, csv, options.standard, options.units,
                       InchTubeJson(options.inchTube, options.units));
  } else {
    for (const PlacedText& line : built.layout.legend) out << line.text << "\n";
    for (const PlacedText& line : built.kindLegend) out << line.text << "\n";
    const PassBalance& balance = built.passTubes;
    out << FormatText(summary_texts::kPassTubes, {PassTubesText(balance), DeviationText(balance.deviation, separator)})
        << "\n";
    if (const std::string plates = PlateLaneText(balance); !plates.empty()) out << plates << "\n";
  }
  WriteFailedChecks(checkResults, checkNotes);
  if (options.strict && status == kExitSuccess && !checks::AllPassed(checkResults)) status = kExitChecksFailed;
  return status;
}

}  // namespace ruvo::cli
