// Parsing the command line of ruvo-cli.
#include "cli/cli_options.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "base/messages.h"
#include "base/number_text.h"
#include "built/tube_sheet_rules.h"
#include "cli/option_scanner.h"
#include "cli/option_table.h"
#include "document/design_file.h"
#include "document/value_rules.h"

namespace ruvo::cli {

LayoutRequest ReadLayoutRequest(const CliOptions& options, char decimalSeparator) {
  RequestTexts inputs = options.inputs;
  if (!options.offsetText.empty()) inputs.partitionOffset = ParseNumber(options.offsetText, decimalSeparator);
  return ReadRequest(inputs, decimalSeparator, StandardBendRadius());
}

namespace {

// Reads every option of `args` over `options`, each by its row of the table of options.
CliOptions ScanOptions(const std::vector<std::string>& args, CliOptions options) {
  OptionScanner scanner(args);
  while (scanner.Next()) {
    const OptionRow* row = FindOption(scanner.name(), kLayoutCommand);
    if (row == nullptr || (row->commands & kLayoutCommand) == 0) {
      throw UsageError("unknown option: " + scanner.argument());
    }
    if (row->value.empty()) {
      scanner.Flag();
      row->read(std::string(), options);
    } else {
      row->read(scanner.Value(), options);
    }
  }
  return options;
}

// The options a design stands for, before the command line's own.
CliOptions OptionsOf(const Design& design) {
  CliOptions options;
  options.inputs = design.inputs;
  options.scaleText = design.scriptScale;
  options.decimalSeparator = design.decimalSeparator;
  options.drawings.csvOptions = design.drillingList;
  options.drawings.sheet.titleBlock = design.titleBlock;
  options.tubeSheet.components = design.tubeSheet.components;
  options.tubeSheet.positions = design.tubeSheet.holes;
  return options;
}

// Whether `option` stands among `args`, alone or as --option=value.
bool Given(const std::vector<std::string>& args, std::string_view option) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
    return arg == option || (arg.size() > option.size() && arg.compare(0, option.size(), option) == 0 && arg[option.size()] == '=');
  });
}

// An option that only shapes an output, given without any output it shapes, is refused like --bends
// without --u-tube: silently ignoring it would hide a typing slip.
void RefuseIdleOptions(const std::vector<std::string>& args, const CliOptions& options) {
  const DrawingOutputs& d = options.drawings;
  const bool saving = options.saveDesignPath.has_value();
  const struct {
    const char* option;
    bool shapes;       // an output it shapes is asked for
    const char* needs;
  } rules[] = {
      {"--dxf-sheet", d.dxf.has_value(), "--dxf"},
      {"--png-width", d.png.has_value(), "--png"},
      {"--csv-origin", d.csv || saving, "--csv or --save-design"},
      {"--csv-order", d.csv || d.pdf || d.dxf || saving || !options.tubeSheet.holes.empty(),
       "--csv, --pdf, --dxf, --hole or --save-design"},
      {"--pdf-scale", d.pdf || d.dxfSheet, "--pdf or --dxf-sheet"},
      {"--paper", d.pdf || d.dxfSheet, "--pdf or --dxf-sheet"},
      {"--sheet-thickness", options.solid.step.has_value(), "--step"},
      {"--sheet-diameter", options.solid.step.has_value(), "--step"},
  };
  for (const auto& rule : rules) {
    if (!rule.shapes && Given(args, rule.option)) throw UsageError(std::string(rule.option) + " needs " + rule.needs);
  }
}

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
  CliOptions options = ScanOptions(args, CliOptions{});
  if (options.help || options.version) return options;
  // Read again over the design, so that every option given beside it, wherever it stands, wins.
  if (options.designPath) options = ScanOptions(args, OptionsOf(ReadDesignFile(*options.designPath)));
  // After the design, which may be the one that asks for U-tubes.
  if (options.bendsPath && !options.inputs.uTube) throw UsageError("--bends needs --u-tube");
  RefuseIdleOptions(args, options);
  if (options.solid.step && !options.solid.thickness) throw UsageError(messages::kSheetThicknessMissing);
  ApplyNozzleOutside(options.tubeSheet);
  // With the separator it is read with, wherever that was given: the rule a design file's scale obeys.
  ReadScriptScale(options.scaleText, options.decimalSeparator.value_or(LocaleDecimalSeparator()));
  return options;
}

Design DesignOfOptions(const CliOptions& options, char decimalSeparator, const LayoutResult* unedited) {
  Design design;
  design.inputs = options.inputs;
  if (!options.offsetText.empty()) design.inputs.partitionOffset = ParseNumber(options.offsetText, decimalSeparator);
  design.scriptScale = options.scaleText;
  design.decimalSeparator = decimalSeparator;
  design.drillingList = options.drawings.csvOptions;
  design.titleBlock = options.drawings.sheet.titleBlock;
  design.tubeSheet.components = options.tubeSheet.components;
  design.tubeSheet.holes = options.tubeSheet.positions;
  if (!options.tubeSheet.holes.empty()) {
    if (unedited == nullptr) throw std::logic_error("hole numbers without their layout");
    design.tubeSheet = EditsOf(options.tubeSheet, *unedited, options.drawings.csvOptions.path);
  }
  return design;
}

}  // namespace ruvo::cli
