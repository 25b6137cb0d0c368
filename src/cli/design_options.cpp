// Parsing the command lines of the design aids.
#include "cli/design_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>
#include <utility>

#include "cli/option_scanner.h"
#include "cli/option_table.h"

namespace ruvo::cli {

namespace {

// The design aids' usage before and after their inputs, which the table of options lists.
constexpr const char* kDesignUsageHead =
    "usage: ruvo-cli best  [inputs] [--json] [--threads N]\n"
    "       ruvo-cli size  --tubes N [--step S | --series LIST | --series-file FILE] [--exact] [inputs]\n"
    "                      [--json] [--threads N]\n"
    "       ruvo-cli table (--Ds-from A --Ds-to B [--Ds-step S] | --Ds-list LIST) [--passes LIST]\n"
    "                      [--axis centred|straddled|both|all] [--format csv|markdown|json] [--json] [--exact]\n"
    "                      [inputs] [--threads N]\n"
    "  best      every axis choice, column shift (where no plate runs on the vertical axis), turn and\n"
    "            (12 passes) partition offset of the request, ranked by tube count, then pass deviation\n"
    "  size      the smallest shell diameter holding N tubes: every S mm up to 4200 (--step, default 1,\n"
    "            0.1 for tenths, down to 0.001) or one of the series; every smaller diameter is laid out\n"
    "  table     tube counts by shell diameter (rows) and pass arrangement (columns, default all 13)\n"
    "  --axis all   the best count of the four centrings (a row on the axis or straddling it, the\n"
    "            columns as laid out or shifted), and after the counts a column naming the one that won\n";
// Split at each blank into single words, which InputsUsage flows after the option names, so the
// note wraps with them rather than as one block.
constexpr const char* kInputsNote =
    "as for a layout (--Ds for best only; no --pass or --straddle for table, which takes --passes and --axis)";
// Printed after the flowed inputs lines, so its own lines keep the breaks written here.
constexpr const char* kDesignUsageTail =
    "  --exact   lay out on one pixel per mm (the limit radius exactly as recorded), to compare with\n"
    "            published exact counts; whole-mm diameters only\n"
    "  --units in    diameters, --step, --series and the answers in inches (exactly 25.4 mm)\n"
    "  --standard tema   TEMA's clearances and U-bend radii where left to the standard, named in the output\n"
    "  --threads N   threads to use (default: every core)\n"
    "  LIST      items separated by blanks, ';' or ',' (not ',' when it is the decimal separator)\n";

// "  inputs    " and the layout's options that a design aid takes, then kInputsNote, in lines of at
// most 100 characters.
std::string InputsUsage() {
  // A word joins the current line only while the line, one blank and the word fit in 100
  // characters; the first word of a line is never tested, so an overlong word still gets a line of
  // its own.
  constexpr size_t kWidth = 100;
  const std::string indent(12, ' ');
  std::vector<std::string> words;
  for (const OptionRow& row : OptionTable()) {
    // A non-null read marks a layout option, the same test ParseDesignCommandLine uses to pass an
    // option on; any of the three design aids' bits is enough to list it.
    const bool aids = (row.commands & (kBestCommand | kSizeCommand | kTableCommand)) != 0;
    const bool inSynopsis = row.name == "--json" || row.name == "--help" || row.name == "--version";
    if (row.read != nullptr && aids && !inSynopsis) words.emplace_back(row.name);
  }
  std::string_view note = kInputsNote;
  // The last word has no blank after it: substr(0, npos) takes the rest, and remove_prefix then
  // empties the view, which ends the loop; "as for a" gives "as", "for", "a".
  for (size_t blank = note.find(' '); !note.empty(); blank = note.find(' ')) {
    words.emplace_back(note.substr(0, blank));
    note.remove_prefix(blank == std::string_view::npos ? note.size() : blank + 1);
  }
  std::string usage;
  // The label is 12 characters, as long as the indent, so continued lines line up under the first
  // option name.
  std::string line = "  inputs    ";
  bool first = true;
  for (const std::string& word : words) {
    // With a 95-character line and the word "--pitch", 95 + 1 + 7 = 103 is over 100, so the line
    // is closed and the word starts an indented one.
    if (!first && line.size() + 1 + word.size() > kWidth) {
      usage += line + "\n";
      line = indent;
      first = true;
    }
    if (!first) line += ' ';
    line += word;
    first = false;
  }
  // The unfinished line is always added, so the part ends with a newline even if no option
  // qualified.
  return usage + line + "\n";
}

}  // namespace

// The head is a const char*, but InputsUsage returns a std::string, so the + operators build a
// string.
std::string DesignUsage() { return kDesignUsageHead + InputsUsage() + kDesignUsageTail; }

namespace {

// The bit is matched against OptionRow::commands; the final 0 is reached only for a value outside
// the enum, and a row tested against 0 fails the check that refuses options.
unsigned CommandBit(DesignCommand command) {
  switch (command) {
    case DesignCommand::Best: return kBestCommand;
    case DesignCommand::Size: return kSizeCommand;
    case DesignCommand::Table: return kTableCommand;
  }
  return 0;
}

// Only used to name the command in refusal messages.
const char* CommandName(DesignCommand command) {
  switch (command) {
    case DesignCommand::Best: return "best";
    case DesignCommand::Size: return "size";
    case DesignCommand::Table: return "table";
  }
  return "";
}

int PositiveWhole(const std::string& option, const std::string& text) {
  int value = 0;
  // from_chars takes no leading blank or '+', and reports out_of_range for values past int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejected: "", "x", "4x" (trailing text), "0", "-3" and any out-of-range value; "12" gives 12.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1) {
    throw UsageError("invalid value for " + option + ": '" + text + "' (expected a whole number above 0)");
  }
  return value;
}

}  // namespace

DesignOptions ParseDesignCommandLine(const std::vector<std::string>& args) {
  DesignOptions options;
  // at(0) throws on an empty list; any word other than "best" or "size" is taken as table, so only
  // a design command word may be passed.
  const std::string& word = args.at(0);
  options.command = word == "best" ? DesignCommand::Best : word == "size" ? DesignCommand::Size : DesignCommand::Table;
  const bool size = options.command == DesignCommand::Size;
  const bool table = options.command == DesignCommand::Table;
  auto refuse = [&](const std::string& option) {
    throw UsageError(option + " is not an option of ruvo-cli " + CommandName(options.command));
  };

  // The layout options gathered here are parsed together afterwards, so their values are read and
  // checked exactly as for a layout.
  std::vector<std::string> layoutArgs;
  std::optional<std::string> formatText, axisText;
  bool tubesGiven = false;
  // Scanning starts at index 1, past the command word.
  OptionScanner scanner(args, 1);
  while (scanner.Next()) {
    const std::string& option = scanner.name();
    const OptionRow* row = FindOption(option, CommandBit(options.command));
    if (row == nullptr) throw UsageError("unknown option: " + scanner.argument());
    // A row that exists but lacks this command's bit is refused with the command named, not
    // reported as unknown.
    if ((row->commands & CommandBit(options.command)) == 0) refuse(option);
    if (row->read != nullptr) {
      // A layout's option: passed on whole, with its value where it takes one.
      layoutArgs.push_back(scanner.argument());
      // A separate value is taken from the next argument only when the row declares one; with no
      // argument left, the layout parser sees the option without a value.
      if (!scanner.HasInlineValue() && !row->value.empty() && scanner.HasFollowingArgument()) {
        layoutArgs.push_back(scanner.Value());
      }
      continue;
    }
    // The command's own options; the table has said which commands take each.
    const std::pair<const char*, std::optional<std::string>*> texts[] = {
        {"--series", &options.seriesList}, {"--series-file", &options.seriesFile}, {"--step", &options.step},
        {"--Ds-from", &options.DsFrom},    {"--Ds-to", &options.DsTo},             {"--Ds-step", &options.DsStep},
        {"--Ds-list", &options.DsList},    {"--passes", &options.passes},          {"--format", &formatText},
        {"--axis", &axisText},
    };
    const auto own = std::find_if(std::begin(texts), std::end(texts),
                                  [&](const auto& entry) { return option == entry.first; });
    if (own != std::end(texts)) {
      *own->second = scanner.Value();
    } else if (option == "--tubes") {
      options.tubes = PositiveWhole(option, scanner.Value());
      tubesGiven = true;
    } else if (option == "--threads") {
      options.threads = PositiveWhole(option, scanner.Value());
    } else if (option == "--exact") {
      // Flag consumes --exact without a value.
      scanner.Flag();
      options.mode = design::CountMode::Exact;
    }
  }
  // Help and version return before the required-option checks, so "ruvo-cli size --help" needs no
  // --tubes.
  options.base = ParseCommandLine(layoutArgs);
  if (options.base.help || options.base.version) return options;

  if (size) {
    if (!tubesGiven) throw UsageError("ruvo-cli size needs --tubes N");
    if (options.seriesList && options.seriesFile) throw UsageError("--series and --series-file exclude each other");
    // A plain step search and a series are alternatives: --step with either series option is
    // refused.
    if (options.step && (options.seriesList || options.seriesFile)) throw UsageError("--step excludes --series and --series-file");
  }
  if (table) {
    // Any one of the range options counts as a range, so --Ds-list with only --Ds-step is refused
    // here.
    const bool range = options.DsFrom || options.DsTo || options.DsStep;
    if (range && options.DsList) throw UsageError("--Ds-list excludes --Ds-from, --Ds-to and --Ds-step");
    // --Ds-step alone, or only one end of the range, lands here.
    if (!options.DsList && !(options.DsFrom && options.DsTo)) {
      throw UsageError("ruvo-cli table needs --Ds-from and --Ds-to, or --Ds-list");
    }
    if (axisText) {
      if (*axisText == "centred") {
        options.axis = design::AxisModes::Centred;
      } else if (*axisText == "straddled") {
        options.axis = design::AxisModes::Straddled;
      } else if (*axisText == "both") {
        options.axis = design::AxisModes::Both;
      } else if (*axisText == "all") {
        options.axis = design::AxisModes::All;
        // All lays the columns out both shifted and unshifted, so a fixed --shift-columns
        // contradicts it.
        if (options.base.inputs.shiftColumns) throw UsageError("--axis all tries the columns both ways: no --shift-columns");
      } else {
        throw UsageError("invalid value for --axis: '" + *axisText + "' (expected centred, straddled, both or all)");
      }
    }
    if (formatText) {
      if (*formatText == "csv") {
        options.format = TableFormat::Csv;
      } else if (*formatText == "markdown") {
        options.format = TableFormat::Markdown;
      } else if (*formatText == "json") {
        options.format = TableFormat::Json;
      } else {
        throw UsageError("invalid value for --format: '" + *formatText + "' (expected csv, markdown or json)");
      }
    }
    // --json forces JSON output; together with --format it is accepted only when the format is
    // json.
    if (options.base.json) {
      if (formatText && options.format != TableFormat::Json) throw UsageError("--json contradicts --format");
      options.format = TableFormat::Json;
    }
  }
  return options;
}

}  // namespace ruvo::cli
