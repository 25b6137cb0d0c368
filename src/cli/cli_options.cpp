// Parsing the command line of ruvo-cli.
#include "cli/cli_options.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/printable_text.h"
#include "built/tube_sheet_rules.h"
#include "cli/option_scanner.h"
#include "cli/option_table.h"
#include "document/design_file.h"
#include "document/value_rules.h"

namespace ruvo::cli {

LayoutRequest ReadLayoutRequest(const CliOptions& options, char decimalSeparator) {
  RequestTexts inputs = options.inputs;
  if (!options.offsetText.empty()) inputs.partitionOffset = ParseNumber(options.offsetText, decimalSeparator);
  return ReadRequest(InputsInMillimetres(inputs, options.units, decimalSeparator), decimalSeparator, StandardBendRadius());
}

namespace {

// Reads every option of `args` over `options`, each by its row of the table of options.
CliOptions ScanOptions(const std::vector<std::string>& args, CliOptions options) {
  // First, so that a length option before --units is read in it too.
  if (const std::optional<LengthUnit> units = UnitsOfArguments(args)) options.units = *units;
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
  options.units = design.units;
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
      {"--csv-origin", d.csv || d.baffleCsv || saving, "--csv, --baffle-csv or --save-design"},
      {"--csv-order", d.csv || d.baffleCsv || d.pdf || d.dxf || saving || !options.tubeSheet.holes.empty(),
       "--csv, --baffle-csv, --pdf, --dxf, --hole or --save-design"},
      {"--pdf-scale", d.pdf || d.dxfSheet, "--pdf or --dxf-sheet"},
      {"--paper", d.pdf || d.dxfSheet, "--pdf or --dxf-sheet"},
      {"--sheet-thickness", options.solid.step.has_value(), "--step"},
      {"--sheet-diameter", options.solid.step.has_value(), "--step"},
  };
  for (const auto& rule : rules) {
    if (!rule.shapes && Given(args, rule.option)) throw UsageError(std::string(rule.option) + " needs " + rule.needs);
  }
}

// The inputs a design file holds as texts: their keys there and their options here.
struct DesignInput {
  RequestInput input;
  const char* key;
  const char* option;
  std::string RequestTexts::*text;
};
constexpr DesignInput kDesignInputs[] = {
    {RequestInput::Ds, "inputs.Ds", "--Ds", &RequestTexts::Ds},
    {RequestInput::Pt, "inputs.Pt", "--Pt", &RequestTexts::Pt},
    {RequestInput::d0, "inputs.d0", "--d0", &RequestTexts::d0},
    {RequestInput::ss, "inputs.ss", "--ss", &RequestTexts::ss},
    {RequestInput::bs, "inputs.bs", "--bs", &RequestTexts::bs},
    {RequestInput::pass, "inputs.pass", "--pass", &RequestTexts::pass},
    {RequestInput::tubeLength, "inputs.tubeLength", "--tube-length", &RequestTexts::tubeLength},
    {RequestInput::bendRadius, "inputs.bendRadius", "--bend-radius", &RequestTexts::bendRadius},
};

// The first input the layout would refuse, when the design file gave it and no option replaced it, is
// the file's fault: refused naming the file and the key, in Chinese where the window's conversion
// message is English. An option's own text is refused by the layout as it always was.
void RefuseDesignInputs(const std::vector<std::string>& args, const CliOptions& options) {
  const char separator = options.decimalSeparator.value_or(LocaleDecimalSeparator());
  const RequestTexts inputs = InputsInMillimetres(options.inputs, options.units, separator);
  const std::optional<RequestInput> refused = FirstRefusedInput(inputs, separator);
  if (!refused) return;
  for (const DesignInput& input : kDesignInputs) {
    if (input.input != *refused || Given(args, input.option)) continue;
    const std::string& text = options.inputs.*input.text;
    std::string reason;
    try {
      ReadRequest(inputs, separator);
    } catch (const ConversionError&) {
      // Appended in place: GCC 12 warns falsely (-Wrestrict, -O3) of "literal" + a temporary string.
      reason = "“";
      reason += PrintableText(text);
      reason += "”";
      reason += input.input == RequestInput::pass ? messages::kNotAWholeNumberInFile : messages::kNotANumberInFile;
    } catch (const UserError& e) {
      reason = e.what();
    }
    throw DesignValueRefused(*options.designPath, input.key, reason);
  }
}

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
  CliOptions options = ScanOptions(args, CliOptions{});
  if (options.help || options.version) return options;
  // Read again over the design, so that every option given beside it, wherever it stands, wins.
  if (options.designPath) {
    const Design design = ReadDesignFile(*options.designPath);
    // The design's texts are typed in its unit: another unit would read them as other lengths.
    if (Given(args, "--units") && options.units != design.units) {
      throw UsageError(std::string("--units ") + UnitName(options.units) + " differs from the design file's unit (" +
                       UnitName(design.units) + "): its lengths are typed in " + UnitName(design.units));
    }
    options = ScanOptions(args, OptionsOf(design));
  }
  options.inchTube = ApplyInchTube(options.inchTubeOption, Given(args, "--d0"), options);
  // After the design, which may be the one that asks for U-tubes.
  if (options.bendsPath && !options.inputs.uTube) throw UsageError("--bends needs --u-tube");
  RefuseIdleOptions(args, options);
  if (options.solid.step && !options.solid.thickness) throw UsageError(messages::kSheetThicknessMissing);
  ApplyNozzleOutside(options.tubeSheet);
  // With the separator it is read with, wherever that was given: the rule a design file's scale obeys.
  ReadScriptScale(options.scaleText, options.decimalSeparator.value_or(LocaleDecimalSeparator()));
  if (options.designPath) RefuseDesignInputs(args, options);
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
  design.units = options.units;
  if (!options.tubeSheet.holes.empty()) {
    if (unedited == nullptr) throw std::logic_error("hole numbers without their layout");
    design.tubeSheet = EditsOf(options.tubeSheet, *unedited, options.drawings.csvOptions.path);
  }
  return design;
}

}  // namespace ruvo::cli
