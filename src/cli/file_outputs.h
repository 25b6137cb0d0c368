// The file outputs of ruvo-cli (--trace, --scr), each reported on the error stream when it fails, and
// the rule that names every output whose file could not be written.
#pragma once

#include <ostream>
#include <string>

#include "base/length_unit.h"
#include "base/safe_file_writer.h"
#include "base/user_error.h"
#include "drawing/recording_surface.h"
#include "built/built_layout.h"

namespace ruvo::cli {

// "ruvo-cli: cannot write the WHAT to PATH: REASON", without the full stop. Inline: the pictures'
// library, linked after this one, says it too.
inline std::string CannotWriteText(const char* what, const std::string& path, const std::string& reason) {
  std::string text = "ruvo-cli: cannot write the ";
  text += what;
  text += " to ";
  text += path;
  text += ": ";
  text += reason;
  return text;
}

// Runs `write`, which writes the output `what` ("script", "DXF drawing") to `path`; its FileWriteError
// ("Disk full", ...) is thrown again as a UserError of CannotWriteText, so the message names the file.
// Any other error (a scale, a drawing that does not fit its paper) passes as it is.
template <typename Write>
void WriteNamed(const char* what, const std::string& path, Write&& write) {
  try {
    write();
  } catch (const FileWriteError& e) {
    throw UserError(CannotWriteText(what, path, e.what()));
  }
}

// Writes the surface's trace to `path` through the safe replacement of the script. Returns
// kExitSuccess, or kExitFailure with "ruvo-cli: cannot write the trace to PATH: MESSAGE." on `err`.
int WriteTraceFile(const std::string& path, const RecordingSurface& surface, std::ostream& err);

// The export of the window's "ACAD 输出": the scale 1 : N read as typed, the points shifted by half
// the shell diameter so that the shell touches both axes of the drawing. Returns kExitSuccess;
// kExitFailure with the message as the window shows it (a bad scale), a file error naming the file; or
// kExitNothingWritten with a note when no tube fits, which the window passes over in silence.
int WriteScriptFile(const std::string& path, const std::string& scaleText, char separator,
                    const BuiltLayout& built, std::ostream& err);

// The bend schedule of the U-tubes as built, with the developed lengths where the request gives a tube
// length. Returns kExitSuccess, or kExitFailure with the file error naming the file.
int WriteBendScheduleFile(const std::string& path, const BuiltLayout& built, std::ostream& err,
                          LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo::cli
