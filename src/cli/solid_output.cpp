// Reading ruvo-cli's solid options and writing its STEP file.
#include "cli/solid_output.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "base/user_error.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/file_outputs.h"
#include "document/value_rules.h"
#include "solid/step_file.h"

namespace ruvo::cli {
namespace {

constexpr double kDefaultTubeWall = 2;  // mm, --tube-wall's default

}  // namespace

// from_chars reads '.' as the decimal point whatever the locale and takes no blanks or '+'. The
// whole text must be the number, and SheetSizeAllowed decides its range.
double ReadSheetSizeOption(const char* option, const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !SheetSizeAllowed(value)) {
    throw UsageError(std::string("invalid value for ") + option + ": '" + text + "' (expected mm > 0)");
  }
  return value;
}

int WriteSolidFile(const SolidOutput& solid, const TitleBlockTexts& titleBlock, const BuiltLayout& built, std::ostream& err) {
  // Without --step nothing is written, and the run goes on as a success.
  if (!solid.step) return kExitSuccess;
  // Options not given fall back: no thickness gives 0, no diameter gives the layout's shell
  // diameter, no stand-out gives 0 and no wall gives 2 mm.
  const solid::TubeSheetPlate plate{.thickness = solid.thickness.value_or(0),
                                    .diameter = solid.diameter.value_or(built.layout.LayoutShellDiameter),
                                    .grooves = solid.grooves,
                                    .tubesStandOut = solid.tubesStandOut.value_or(0),
                                    .tubeWall = solid.tubeWall.value_or(kDefaultTubeWall)};
  // The product's first name is the title block's number, or its title when the number is empty.
  const solid::ProductName product{titleBlock.number.empty() ? titleBlock.title : titleBlock.number, titleBlock.title};
  try {
    WriteNamed("STEP solid", *solid.step, [&] { solid::WriteTubeSheetStep(*solid.step, built, plate, product); });
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
    return kExitFailure;
  } catch (const std::exception& e) {
    // A build without Open CASCADE, or a translation that failed: no file either way.
    err << "ruvo-cli: " << e.what() << "\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace ruvo::cli
