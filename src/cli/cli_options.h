// The command line of ruvo-cli: options as typed, before any of them is read as a number.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/drawing_outputs.h"
#include "cli/solid_output.h"
#include "cli/tube_sheet_options.h"
#include "cli/unit_options.h"
#include "document/design.h"
#include "engine/request_inputs.h"
#include "geometry/frame.h"

namespace ruvo::cli {

// A command line that cannot be understood: the usage goes to stderr and the exit status is 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CliOptions {
  RequestTexts inputs;       // defaults are the window's start values
  std::string offsetText;    // --offset, read as a number with the separator; empty = 0
  int surfaceWidth = kDiagramWidth;  // pixels
  int surfaceHeight = kDiagramHeight;
  std::optional<char> decimalSeparator;  // default: the locale's
  bool json = false;
  bool strict = false;  // a failed check makes the exit status kExitChecksFailed
  std::optional<std::string> tracePath;
  std::optional<std::string> scriptPath;  // --scr
  std::optional<std::string> bendsPath;   // --bends: the bend schedule of a U-tube bundle
  std::string scaleText = "1";            // --scale
  DrawingOutputs drawings;                // --dxf, --pdf, --svg, --png, --csv and their settings
  SolidOutput solid;                      // --step, --sheet-thickness, --sheet-diameter
  TubeSheetOptions tubeSheet;             // --tie-rods, --dummy-tubes, --impingement, --target-tubes, --hole
  std::optional<std::string> designPath;      // --design: its values stand under every other option
  std::optional<std::string> saveDesignPath;  // --save-design
  // --units: the unit every length option and input is typed in and every length output is written in.
  LengthUnit units = LengthUnit::Millimetre;
  InchTubeOption inchTubeOption;           // --tube, --bwg as given
  std::optional<ChosenInchTube> inchTube;  // the tube they chose, whose diameter is inputs.d0
  bool help = false;
  bool version = false;
};

// Parses argv[1...]. With --design, the design file's values are the defaults of every option it
// holds (the inputs, the offset, the script scale, the decimal separator, the tube sheet's components);
// its hand edits come before the --hole options. Every option is read by its row of the table of
// options (option_table.h). Throws UsageError for an unknown option, a missing value or a malformed
// one; DesignFileError for a design file that cannot be read, or whose input text (not replaced by an
// option) the layout would refuse, naming the key; the script scale's ConversionError or UserError for
// a scale its rule (document/value_rules.h) refuses, whether --scr is given or not.
CliOptions ParseCommandLine(const std::vector<std::string>& args);

// The design of the options: the inputs as given, the offset read with `decimalSeparator`, the script
// scale, the tube sheet's components and hand edits. --hole numbers are kept as the positions of those
// holes in `unedited`, the layout of the options before any edit, which they need. Throws the offset's
// ConversionError, and UserError for a hole number the layout does not have.
Design DesignOfOptions(const CliOptions& options, char decimalSeparator, const LayoutResult* unedited = nullptr);

// The layout request of the options: the partition offset, then the inputs in the layout command's
// order (ReadRequest), the lengths typed in `options.units` read as their exact millimetres. Throws the first input's ConversionError or ShellTooLargeError.
LayoutRequest ReadLayoutRequest(const CliOptions& options, char decimalSeparator);

}  // namespace ruvo::cli
