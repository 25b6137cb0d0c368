// The file outputs of ruvo-cli (--trace, --scr), each reported on the error stream when it fails.
#pragma once

#include <ostream>
#include <string>

#include "drawing/recording_surface.h"
#include "built/built_layout.h"

namespace ruvo::cli {

// Writes the surface's trace to `path` through the safe replacement of the script. Returns
// kExitSuccess, or kExitFailure with "ruvo-cli: cannot write the trace to PATH: MESSAGE." on `err`.
int WriteTraceFile(const std::string& path, const RecordingSurface& surface, std::ostream& err);

// The export of the window's "ACAD 输出": the scale 1 : N read as typed, the points shifted by half
// the shell diameter so that the shell touches both axes of the drawing. Returns kExitSuccess;
// kExitFailure with the message as the window shows it (a bad scale, a file error); or
// kExitNothingWritten with a note when no tube fits, which the window passes over in silence.
int WriteScriptFile(const std::string& path, const std::string& scaleText, char separator,
                    const BuiltLayout& built, std::ostream& err);

// The bend schedule of the U-tubes as built, with the developed lengths where the request gives a tube
// length. Returns kExitSuccess, or kExitFailure with the file error as the window shows it.
int WriteBendScheduleFile(const std::string& path, const BuiltLayout& built, std::ostream& err);

}  // namespace ruvo::cli
