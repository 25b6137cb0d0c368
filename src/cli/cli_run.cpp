// ruvo-cli: reads the inputs as the window's layout command does, lays out in the frame of the
// surface asked for, and prints the summary, the trace or the script.
#include "cli/cli_run.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/number_text.h"
#include "cli/cli_options.h"
#include "cli/file_outputs.h"
#include "cli/json_summary.h"
#include "drawing/recording_surface.h"
#include "drawing/diagram.h"
#include "engine/layout.h"
#include "engine/pass_balance_text.h"
#include "engine/request_inputs.h"
#include "export/script_writer.h"
#include "ruvo_version.h"

namespace ruvo::cli {
namespace {

constexpr int kFailure = 2;

bool WriteTraceFile(const std::string& path, const RecordingSurface& surface, std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) surface.WriteTrace(file);
  if (file) file.close();
  if (!file) {
    err << "ruvo-cli: cannot write the trace to " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  return true;
}

// The export of the window's "ACAD 输出": the scale 1 : N read as typed, the points shifted by half
// the shell diameter so that the shell touches both axes of the drawing.
bool WriteScriptFile(const std::string& path, const std::string& scaleText, char separator,
                     const LayoutResult& result, std::ostream& err) {
  try {
    const double scale = ParseNumber(scaleText, separator);
    WriteScript(path, result, ScriptOffset(result), ScriptOffset(result), scale);
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
    return false;
  }
  return true;
}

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

  if (options.tracePath && !WriteTraceFile(*options.tracePath, surface, err)) return kFailure;

  if (options.scriptPath &&
      !WriteScriptFile(*options.scriptPath, options.scaleText, separator, result, err)) {
    return kFailure;
  }
  if (!WriteFileOutputs(options.files, result, err)) return kFailure;
  if (options.json) {
    out << JsonSummary(result);
  } else {
    for (const PlacedText& line : result.legend) out << line.text << "\n";
    const PassBalance balance = BalanceOf(result);
    out << "各管程管数:" << PassTubesText(balance) << " (偏差 " << DeviationText(balance.deviation, separator)
        << ")\n";
  }
  return 0;
}

}  // namespace ruvo::cli
