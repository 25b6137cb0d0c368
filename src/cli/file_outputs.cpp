// Writing the trace and the script of ruvo-cli, and turning their failures into messages and statuses.
#include "cli/file_outputs.h"

#include <sstream>

#include "base/number_text.h"
#include "base/user_error.h"
#include "cli/exit_status.h"
#include "export/bend_schedule.h"
#include "base/safe_file_writer.h"
#include "export/script_writer.h"

namespace ruvo::cli {

int WriteTraceFile(const std::string& path, const RecordingSurface& surface, std::ostream& err) {
  // The whole trace is built in memory first and then handed to the replacing write in a single
  // call.
  std::ostringstream trace;
  surface.WriteTrace(trace);
  try {
    WriteFileReplacing(path, trace.str());
  } catch (const FileWriteError& e) {
    // Only file-write failures are caught here, and the full stop is added to the CannotWriteText
    // message.
    err << CannotWriteText("trace", path, e.what()) << ".\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

int WriteScriptFile(const std::string& path, const std::string& scaleText, char separator,
                    const BuiltLayout& built, std::ostream& err) {
  const LayoutResult& result = built.layout;
  try {
    // The scale is parsed inside the try block, so a bad scale's UserError becomes kExitFailure
    // with its message shown.
    const double scale = ParseNumber(scaleText, separator);
    bool written = false;
    WriteNamed("script", path,
               [&] { written = WriteScript(path, built, ScriptOffset(result), ScriptOffset(result), scale); });
    if (!written) {
      err << "ruvo-cli: no tube fits the layout, so no script was written to " << path << "\n";
      // Nothing was written, so an earlier file at `path` is left untouched, and status 3 tells
      // that apart from success.
      return kExitNothingWritten;
    }
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

int WriteBendScheduleFile(const std::string& path, const BuiltLayout& built, std::ostream& err, LengthUnit unit) {
  try {
    // The write is wrapped so that a FileWriteError names the bend schedule's path before it
    // reaches the catch below.
    WriteNamed("bend schedule", path, [&] { WriteBendSchedule(path, built, unit); });
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace ruvo::cli
