// Reading --units, --tube and --bwg, and the inputs in millimetres.
#include "cli/unit_options.h"

#include <charconv>

#include "base/number_text.h"
#include "cli/cli_options.h"
#include "cli/json_text.h"
#include "cli/option_scanner.h"
#include "cli/option_table.h"

namespace ruvo::cli {
namespace {

// In inches the value is written as it is. In mm it goes through the inch decimal text and
// MillimetreText, so the JSON shows the same millimetre figure as the d0 text ApplyInchTube
// builds.
std::string UnitJsonNumber(double inches, LengthUnit unit) {
  if (unit == LengthUnit::Inch) return JsonNumber(inches);
  return JsonNumber(ParseNumber(MillimetreText(standards::InchDecimalText(inches), LengthUnit::Inch, '.'), '.'));
}

}  // namespace

LengthUnit ReadUnitsOption(const std::string& text) {
  const std::optional<LengthUnit> unit = LengthUnitNamed(text);
  if (!unit) throw UsageError("invalid value for --units: '" + text + "' (expected mm or in)");
  return *unit;
}

int ReadBwgOption(const std::string& text) {
  int bwg = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bwg);
  // No range is checked here; a gauge the table lacks is refused later by FindWireGauge in
  // ApplyInchTube.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw UsageError("invalid value for --bwg: '" + text + "' (expected a gauge number, 10 to 20)");
  }
  return bwg;
}

std::optional<LengthUnit> UnitsOfArguments(const std::vector<std::string>& args) {
  std::optional<LengthUnit> unit;
  OptionScanner scanner(args);
  while (scanner.Next()) {
    const OptionRow* row = FindOption(scanner.name(), kLayoutCommand);
    // An unknown option is refused by the reading that follows; its value cannot be told from the next option.
    if (row == nullptr) break;
    // Options without a value are passed over. Each --units found replaces the unit read before,
    // so the last one wins.
    if (row->value.empty()) continue;
    const std::string value = scanner.Value();
    if (row->name == "--units") unit = ReadUnitsOption(value);
  }
  return unit;
}

std::string MillimetreOption(const std::string& text, const CliOptions& options) {
  return MillimetreText(text, options.units, '.');
}

std::optional<ChosenInchTube> ApplyInchTube(const InchTubeOption& option, bool d0Given, CliOptions& options) {
  if (!option.size) {
    // Without --tube, a --bwg alone is the only error; otherwise there is no inch tube.
    if (option.bwg) throw UsageError("--bwg needs --tube");
    return std::nullopt;
  }
  if (d0Given) throw UsageError("--tube and --d0 both give the tube's outside diameter: give one");
  const standards::InchTubes& table = standards::InchTubeValues();
  const standards::InchTubeSize* size = standards::FindInchTube(table, *option.size);
  if (size == nullptr) {
    std::string sizes;
    // The message lists every size of the table, separated by commas.
    for (const standards::InchTubeSize& s : table.sizes) sizes += (sizes.empty() ? "" : ", ") + s.name;
    throw UsageError("invalid value for --tube: '" + *option.size + "' (expected one of " + sizes + " in)");
  }
  ChosenInchTube chosen{*size, std::nullopt};
  if (option.bwg) {
    const standards::WireGauge* gauge = standards::FindWireGauge(table, *option.bwg);
    if (gauge == nullptr) throw UsageError("invalid value for --bwg: '" + std::to_string(*option.bwg) + "' (no such gauge in the table)");
    // Twice the wall must be under the outside diameter, so the bore stays above 0. The negated
    // comparison also refuses a NaN.
    if (!(2 * gauge->wall < size->od)) throw UsageError("--bwg " + std::to_string(*option.bwg) + " is too thick for a " + size->name + " in tube");
    chosen.gauge = *gauge;
  }
  const std::string inches = standards::InchDecimalText(size->od);
  const char separator = options.decimalSeparator.value_or(LocaleDecimalSeparator());
  // The d0 text is in the options' unit, with '.' replaced by the chosen decimal separator (the
  // option's, else the locale's). For example, "19.05" becomes "19,05".
  std::string d0 = options.units == LengthUnit::Inch ? inches : MillimetreText(inches, LengthUnit::Inch, '.');
  for (char& c : d0) {
    if (c == '.') c = separator;
  }
  // This sets d0 in the inputs, which is why --d0 beside --tube is refused above.
  options.inputs.d0 = d0;
  return chosen;
}

std::string InchTubeJson(const std::optional<ChosenInchTube>& tube, LengthUnit unit) {
  if (!tube) return {};
  std::string out = "{\"size\": " + JsonString(tube->size.name) + ", \"od\": " + UnitJsonNumber(tube->size.od, unit);
  if (tube->gauge) {
    out += ", \"bwg\": " + std::to_string(tube->gauge->bwg) + ", \"wall\": " + UnitJsonNumber(tube->gauge->wall, unit);
    // The bore from the exact millimetres of both, shown in the unit.
    const double od = ParseNumber(MillimetreText(standards::InchDecimalText(tube->size.od), LengthUnit::Inch, '.'), '.');
    const double wall = ParseNumber(MillimetreText(standards::InchDecimalText(tube->gauge->wall), LengthUnit::Inch, '.'), '.');
    // The difference is taken in long double from the millimetre values of both, and only then
    // converted to `unit`.
    out += ", \"id\": " + JsonNumber(static_cast<double>(InUnit(static_cast<long double>(od) - 2.0L * wall, unit)));
  }
  return out + "}";
}

}  // namespace ruvo::cli
