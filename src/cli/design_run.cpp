// Running the design aids: reading the options as a layout's, calling the design layer, printing.
#include "cli/design_run.h"

#include <map>

#include "base/number_text.h"
#include "base/small_file.h"
#include "built/tube_sheet_rules.h"
#include "cli/design_options.h"
#include "cli/design_output.h"
#include "cli/exit_status.h"
#include "cli/progress_bar.h"
#include "design/best_layout.h"
#include "design/parallel_for.h"
#include "design/shell_series.h"
#include "design/smallest_shell.h"
#include "design/table_text.h"
#include "design/tube_table.h"
#include "document/typed_lengths.h"
#include "ruvo_version.h"

namespace ruvo::cli {
namespace {

// The inputs as the window's boxes hold them, the partition offset included, the lengths as their
// exact millimetres.
RequestTexts InputTexts(const CliOptions& options, char separator) {
  // Starts from the options' inputs as typed, then applies the two changes the boxes would show:
  // the partition offset and the millimetre lengths.
  RequestTexts texts = options.inputs;
  // Only a non-empty offset text replaces the inputs' partition offset, read with the run's
  // decimal separator; an empty one leaves the inputs' own value.
  if (!options.offsetText.empty()) texts.partitionOffset = ParseNumber(options.offsetText, separator);
  // The conversion comes last, so the lengths in the offset-adjusted texts are turned into
  // millimetres from `options.units`.
  return InputsInMillimetres(texts, options.units, separator);
}

// Diameters typed in `unit` as the millimetre texts the shell box would read.
std::vector<std::string> InMillimetres(const std::vector<std::string>& typed, LengthUnit unit, char separator) {
  // One millimetre text per typed text, in the same order; an empty list gives an empty list.
  std::vector<std::string> texts;
  texts.reserve(typed.size());
  for (const std::string& text : typed) texts.push_back(MillimetreText(text, unit, separator));
  return texts;
}

// A shell found, its diameter as text in `unit` (inches to kInchDecimals).
void ShowShellIn(std::optional<design::ShellChoice>& shell, LengthUnit unit, char separator) {
  // Nothing changes when no shell was found or the unit is millimetres, so a millimetre run keeps
  // the design layer's own DsText; otherwise the millimetre Ds is converted and rounded for
  // display.
  if (shell && unit != LengthUnit::Millimetre) shell->DsText = RoundedText(InUnit(shell->Ds, unit), kInchDecimals, separator);
}

// The text of the series file; one that cannot be read is named with the reason.
std::string SeriesFileText(const std::string& path) {
  try {
    // A SmallFileError is thrown again as a UserError naming the path, so RunDesignCommand's
    // UserError handler prints it and exits with kExitFailure.
    return ReadSmallRegularFile(path);
  } catch (const SmallFileError& e) {
    throw UserError("cannot read the series file " + path + ": " + e.what());
  }
}

int Threads(const DesignOptions& options) {
  // Zero or a negative count means the design layer's default thread count.
  return options.threads > 0 ? options.threads : design::DefaultThreadCount();
}

int RunBest(const DesignOptions& options, char separator, std::ostream& out) {
  // The request comes from the shared layout options; ranking and printing are the only steps, and
  // the output format is chosen by --json.
  const LayoutRequest request = ReadLayoutRequest(options.base, separator);
  const std::vector<design::Candidate> candidates = design::RankCandidates(request, Threads(options));
  const standards::Standard standard = options.base.standard;
  out << (options.base.json ? CandidatesJson(candidates, standard) : CandidatesText(candidates, standard));
  return kExitSuccess;
}

int RunSize(const DesignOptions& options, char separator, std::ostream& out, std::ostream& err) {
  design::SizeSpec plan;
  plan.inputs = InputTexts(options.base, separator);
  plan.decimalSeparator = separator;
  plan.standardBendRadius = StandardBendRadius(options.base.standard);
  plan.standardShellClearance = StandardShellClearanceOf(options.base.standard);
  plan.tubes = options.tubes;
  const LengthUnit unit = options.base.units;
  // Both sources may be given; the file is read second, so its list replaces the one from the
  // option.
  if (options.seriesList) plan.series = design::SplitList(*options.seriesList, separator);
  if (options.seriesFile) plan.series = design::SplitList(SeriesFileText(*options.seriesFile), separator);
  // An empty series is an error only when one was asked for; with neither option, plan.series
  // stays empty and is passed on that way.
  if ((options.seriesList || options.seriesFile) && plan.series.empty()) {
    throw UserError(messages::kSeriesEmpty);
  }
  // The emptiness check runs on the typed entries; only then are they converted from the run's
  // unit to millimetre texts.
  plan.series = InMillimetres(plan.series, unit, separator);
  // The step is typed in the run's unit: it is first turned into a millimetre text, then parsed,
  // so plan.step is in millimetres.
  if (options.step) plan.step = ParseNumber(MillimetreText(*options.step, unit, separator), separator);
  plan.mode = options.mode;
  plan.threads = Threads(options);
  design::SizeAnswer answer = design::SmallestShell(plan);
  // Both the chosen shell and the largest one tried are converted before either the answer or the
  // no-shell message is written.
  ShowShellIn(answer.shell, unit, separator);
  ShowShellIn(answer.largest, unit, separator);
  // Without a shell nothing goes to `out`; the explanation goes to `err` and the status is
  // kExitNoShell (1).
  if (!answer.shell) {
    err << NoShellText(answer, plan.tubes, !plan.series.empty(), unit) << "\n";
    return kExitNoShell;
  }
  const standards::Standard standard = options.base.standard;
  out << (options.base.json ? ShellJson(answer, standard, unit) : ShellText(answer, plan.tubes, standard, unit));
  return kExitSuccess;
}

// The refused cells, one line per message: how many, and the first of them.
void ReportRefusedCells(const design::TubeTable& table, std::ostream& err) {
  // Keyed by message, each entry holds the refused-cell count and the label of the first cell
  // refused with that message; `order` keeps the messages in the order first seen, which the
  // sorted map would lose.
  std::map<std::string, std::pair<int, std::string>> refused;
  std::vector<std::string> order;
  const std::vector<std::string> titles = design::ColumnTitles(table);
  for (const design::TableRow& row : table.rows) {
    // The column counter runs across every cell of every set in the row, so each cell's position
    // indexes the flat list of titles.
    size_t column = 0;
    for (const std::vector<design::TableCell>& set : row.counts) {
      for (const design::TableCell& cell : set) {
        // A cell without a tube count is refused, and its error text is the grouping key.
        if (!cell.tubeCount) {
          // try_emplace builds the label only the first time a message appears; later cells only
          // raise the count. For example, three cells refused for the same reason give one line
          // saying "3 cells refused (first Ds …, …)".
          auto [entry, added] = refused.try_emplace(cell.error, 0, "Ds " + row.DsText + ", " + titles[column]);
          if (added) order.push_back(cell.error);
          ++entry->second.first;
        }
        ++column;
      }
    }
  }
  for (const std::string& message : order) {
    // Every message in `order` was inserted above, so operator[] only reads existing entries here.
    const auto& [count, first] = refused[message];
    err << "ruvo-cli: " << count << (count == 1 ? " cell" : " cells") << " refused (first " << first
        << "): " << message << ".\n";
  }
}

int RunTable(const DesignOptions& options, char separator, std::ostream& out, std::ostream& err) {
  design::TableSpec plan;
  plan.inputs = InputTexts(options.base, separator);
  plan.decimalSeparator = separator;
  plan.standardBendRadius = StandardBendRadius(options.base.standard);
  plan.standardShellClearance = StandardShellClearanceOf(options.base.standard);
  // The rows as typed in the unit; laid out as their millimetres, shown as typed.
  std::vector<std::string> typedRows;
  // A list of diameters takes precedence; otherwise the range options are read, and the step
  // defaults to 1 in the typed unit.
  if (options.DsList) {
    typedRows = design::SplitList(*options.DsList, separator);
  } else {
    const double from = ParseNumber(*options.DsFrom, separator);
    const double to = ParseNumber(*options.DsTo, separator);
    const double step = options.DsStep ? ParseNumber(*options.DsStep, separator) : 1;
    // The range is made in the typed unit, so its texts are the labels later shown; they are
    // converted to millimetres only for the layout.
    typedRows = design::ShellRange(from, to, step, separator);
  }
  const LengthUnit unit = options.base.units;
  plan.DsTexts = InMillimetres(typedRows, unit, separator);
  if (options.passes) {
    plan.passTexts = design::SplitList(*options.passes, separator);
  } else {
    // Without --passes, exact counting runs a single pass; every other mode runs all the pass
    // counts the design layer lists.
    plan.passTexts = options.mode == design::CountMode::Exact ? std::vector<std::string>{"1"} : design::AllPassTexts();
  }
  plan.axis = options.axis;
  plan.mode = options.mode;
  plan.threads = Threads(options);

  std::optional<design::TubeTable> table;
  {
    ProgressBar bar(err, IsTerminal(err), "ruvo-cli table");
    design::ParallelControl control;
    // The callback forwards the done and total counts reported by ComputeTubeTable to the bar.
    control.progress = [&bar](size_t done, size_t total) { bar.Update(done, total); };
    table = design::ComputeTubeTable(plan, control);
  }
  // The table was laid out from millimetre texts; row r is relabelled with typedRows[r] so each
  // row shows its diameter as typed.
  for (size_t r = 0; r < table->rows.size(); ++r) table->rows[r].DsText = typedRows[r];
  const standards::Standard standard = options.base.standard;
  switch (options.format) {
    // A CSV's first line is its header: the rule set is said on stderr.
    case TableFormat::Csv:
      out << design::TableCsv(*table);
      // The rules line goes to stderr only for a rule set other than GB 151, so a GB 151 CSV run
      // writes nothing extra there.
      if (standard != standards::Standard::Gb151) err << "ruvo-cli: " << RulesLine(standard);
      break;
    // Markdown and JSON carry the rule set in their own output, so only CSV uses stderr for it.
    case TableFormat::Markdown: out << RulesLine(standard) << design::TableMarkdown(*table); break;
    case TableFormat::Json: out << TableJson(*table, plan.mode, standard, unit); break;
  }
  // The refused cells are reported after the table in every format, on `err`, so they never mix
  // into the table's own output.
  ReportRefusedCells(*table, err);
  return kExitSuccess;
}

}  // namespace

// Exactly these three words are design aids; any other first argument is not.
bool IsDesignCommand(const std::string& word) { return word == "best" || word == "size" || word == "table"; }

int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  DesignOptions options;
  try {
    // A UsageError prints its message followed by the usage text; a UserError prints only its own
    // shown text. Both end the run with kExitFailure.
    options = ParseDesignCommandLine(args);
  } catch (const UsageError& e) {
    err << "ruvo-cli: " << e.what() << "\n" << DesignUsage();
    return kExitFailure;
  } catch (const UserError& e) {
    err << e.shownText() << "\n";  // a design file that cannot be read
    return kExitFailure;
  }
  // Help is checked before version, and both write to `out` and succeed without running any aid.
  if (options.base.help) {
    out << DesignUsage();
    return kExitSuccess;
  }
  if (options.base.version) {
    out << VersionLine("ruvo-cli");
    return kExitSuccess;
  }
  // An explicit decimal separator wins; otherwise the locale's separator is used for every number
  // read and written.
  const char separator = options.base.decimalSeparator.value_or(LocaleDecimalSeparator());
  try {
    // A UserError from any of the three aids ends in kExitFailure; a command that matches none of
    // the cases also falls through to the final return.
    switch (options.command) {
      case DesignCommand::Best: return RunBest(options, separator, out);
      case DesignCommand::Size: return RunSize(options, separator, out, err);
      case DesignCommand::Table: return RunTable(options, separator, out, err);
    }
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
  }
  return kExitFailure;
}

}  // namespace ruvo::cli
