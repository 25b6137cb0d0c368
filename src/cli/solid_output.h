// ruvo-cli's solid of the tube sheet: --step with the plate's --sheet-thickness and --sheet-diameter,
// its partition grooves unless --no-grooves.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "built/built_layout.h"
#include "document/title_block.h"

namespace ruvo::cli {

struct SolidOutput {
  std::optional<std::string> step;        // --step FILE
  std::optional<double> thickness;        // --sheet-thickness, mm: --step needs it
  std::optional<double> diameter;         // --sheet-diameter, mm; default the shell's inside diameter
  bool grooves = true;                    // not --no-grooves
  std::optional<double> tubesStandOut;    // --step-tubes L, mm
  std::optional<double> tubeWall;         // --tube-wall, mm; default 2
};

// The value of --sheet-thickness, --sheet-diameter, --step-tubes or --tube-wall (`option`): a finite number of mm above 0. Throws
// UsageError for any other.
double ReadSheetSizeOption(const char* option, const std::string& text);

// Writes the --step file of the tube sheet as built, its product named by the title block's title and
// drawing number. Returns kExitSuccess, or kExitFailure with the message on `err` (a plate that cannot
// hold the holes, a file error, a build without Open CASCADE); an earlier file keeps its content.
int WriteSolidFile(const SolidOutput& solid, const TitleBlockTexts& titleBlock, const BuiltLayout& built, std::ostream& err);

}  // namespace ruvo::cli
