// The table of ruvo-cli's options and the layout's usage written from it.
#include "cli/option_table.h"

#include <algorithm>
#include <charconv>

#include "base/translation.h"
#include "cli/cli_options.h"
#include "document/value_rules.h"
#include "standards/standard.h"

namespace ruvo::cli {
namespace {

// The bits of the three design aids. kEvery adds a layout to them, and kLayoutOnly is the layout's
// bit alone, the mark of rows that only a layout takes. FindOption and LayoutUsage test a row's
// commands against a command with '&', so a row belongs to each command whose bit it holds.
constexpr unsigned kAids = kBestCommand | kSizeCommand | kTableCommand;
constexpr unsigned kEvery = kLayoutCommand | kAids;
constexpr unsigned kLayoutOnly = kLayoutCommand;
// The column where the usage's texts start, after two blanks and the name with its value.
constexpr size_t kTextColumn = 28;

// True only when the whole of `text` is one base-10 int. from_chars takes a leading '-' but no '+'
// or blanks, so "-3" gives -3 while "+3" and " 3" fail, and "12a" fails because `end` stops before
// `last`. An empty text fails by the first test, and a number beyond int's range fails with
// result_out_of_range.
bool ParseWholeNumber(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return first != last && error == std::errc{} && end == last;
}

// The two names give 0 and 1, and any other whole number passes through as the index, negative or
// large, unchecked here. For example "--pattern square" gives 1, "--pattern 7" gives 7, and
// "--pattern Square" is refused, since the names are compared exactly.
int ChoiceOrIndex(const char* option, const std::string& value, const char* name0, const char* name1) {
  if (value == name0) return 0;
  if (value == name1) return 1;
  int index = 0;
  // Any text that is neither name nor a whole number, "1.5" and "" among them, is refused here.
  if (!ParseWholeNumber(value, index)) throw UsageError(std::string("invalid value for ") + option + ": '" + value + "'");
  return index;
}

// Splits at the first 'x': "740x688" gives 740 by 688. "740X688" has no 'x', "740x688x2" leaves
// "688x2" for the height and "-5x10" gives a negative width, so all three are refused, while "0x0"
// is taken. The options change only once both numbers have passed.
void ReadSurface(const std::string& value, CliOptions& options) {
  int width = 0;
  int height = 0;
  const size_t x = value.find('x');
  if (x == std::string::npos || !ParseWholeNumber(value.substr(0, x), width) ||
      !ParseWholeNumber(value.substr(x + 1), height) || width < 0 || height < 0) {
    throw UsageError("invalid value for --surface: '" + value + "' (expected WxH in pixels)");
  }
  options.surfaceWidth = width;
  options.surfaceHeight = height;
}

// Exactly one character, which DecimalSeparatorAllowed must accept; "", ".." and ". " are refused
// by their length before it is asked.
void ReadDecimalSeparator(const std::string& value, CliOptions& options) {
  if (value.size() != 1 || !DecimalSeparatorAllowed(value[0])) {
    throw UsageError("invalid value for --decimal-separator: '" + value + "' (expected . or ,)");
  }
  options.decimalSeparator = value[0];
}

// The language is set before the options are read (ruvo-cli's main), so that every message is in it;
// here the value is only checked.
void ReadLanguage(const std::string& value, CliOptions&) {
  // Only the exact lowercase "en" and "zh" pass, the same two values LanguageAsked acts on.
  if (value != "en" && value != "zh") throw UsageError("invalid value for --lang: '" + value + "' (expected en or zh)");
}

// The same path given twice is accepted and changes nothing; only a second, different path is
// refused. The paths are compared as typed, so "a.ruvo" and "./a.ruvo" count as different.
void ReadDesignPath(const std::string& value, CliOptions& options) {
  if (options.designPath && *options.designPath != value) throw UsageError("--design is given twice");
  options.designPath = value;
}

// A key StandardFromKey does not know throws before options.standard is touched; a later
// --standard overrides an earlier one.
void ReadStandard(const std::string& value, CliOptions& options) {
  const std::optional<standards::Standard> standard = standards::StandardFromKey(value);
  if (!standard) throw UsageError("invalid value for --standard: '" + value + "' (expected gb151 or tema)");
  options.standard = *standard;
}

using O = CliOptions;
using V = const std::string&;

// One row per option. The texts are the usage's, line for line.
constexpr OptionRow kOptions[] = {
    {"--head", "floating|fixed|N", "head type, N = item index passed through (default floating = 0)", kEvery,
     [](V v, O& o) { o.inputs.headType = ChoiceOrIndex("--head", v, "floating", "fixed"); }},
    {"--Ds", "TEXT", "", kLayoutCommand | kBestCommand, [](V v, O& o) { o.inputs.Ds = v; }},
    {"--d0", "TEXT", "", kEvery, [](V v, O& o) { o.inputs.d0 = v; }},
    {"--Pt", "TEXT", "as typed in their boxes (defaults 800, 25, 32)", kEvery, [](V v, O& o) { o.inputs.Pt = v; }, 5},
    {"--ss", "TEXT", "", kEvery, [](V v, O& o) { o.inputs.ss = v; }},
    {"--bs", "TEXT",
     // The texts that name Chinese inputs are translated (LayoutUsage), the English edition without them.
     RUVO_TEXT("Usage",
               "as typed; blank, \"[GB 151]\", \"[默认]\" or 0 asks for the standard value\n"
               "(default \"[GB 151]\"); a limit circle at the shell: --ss 0.001")
         .source,
     kEvery,
     [](V v, O& o) { o.inputs.bs = v; }},
    {"--pass", "TEXT", "pass text as in the pass box: 1 2 4 6 8 10 12 2-2 4-2 4-3 6-2 6-3 8-2 (default 1)",
     kLayoutCommand | kBestCommand | kSizeCommand, [](V v, O& o) { o.inputs.pass = v; }},
    {"--pattern", "triangle|square|N", "(default triangle = 0)", kEvery,
     [](V v, O& o) { o.inputs.pattern = ChoiceOrIndex("--pattern", v, "triangle", "square"); }, 4},
    {"--rotated", "", "turned pattern", kEvery, [](V, O& o) { o.inputs.rotated = true; }},
    {"--straddle", "", "rows straddle the axis; default: a row on the axis", kLayoutCommand | kBestCommand | kSizeCommand,
     [](V, O& o) { o.inputs.centred = false; }},
    {"--shift-columns", "",
     "columns straddle the vertical axis (every tube half a column step\n"
     "out; no effect where a plate runs on the vertical axis: 4 6 8 10\n"
     "2-2 4-3 6-2 6-3 8-2)",
     kEvery, [](V, O& o) { o.inputs.shiftColumns = true; }},
    {"--offset", "F", "the partition offset (default 0)", kEvery, [](V v, O& o) { o.offsetText = v; }},
    {"--design", "FILE",
     "start from the design file FILE (.ruvo); the options given beside it\n"
     "override its values",
     kEvery, ReadDesignPath},
    {"--save-design", "FILE", "write the design of the options given to FILE, then lay out", kLayoutOnly,
     [](V v, O& o) { o.saveDesignPath = v; }},
    {"--exact-limit", "", "bound the tubes by the exact limit circle Ds/2 - ss, touching included", kEvery,
     [](V, O& o) { o.inputs.exactLimit = true; }},
    {"--tube-length", "TEXT", "straight tube length, mm: the heat-transfer area in the summary", kEvery,
     [](V v, O& o) { o.inputs.tubeLength = v; }},
    {"--u-tube", "",
     "a U-tube bundle: legs paired across the plate on the horizontal axis\n"
     "(pass 2 4 8 10 12 4-2 6-2 6-3)",
     kEvery, [](V, O& o) { o.inputs.uTube = true; }},
    {"--bend-radius", "TEXT", "smallest bend radius of the U-tubes, mm (default GB 151's for d0)", kEvery,
     [](V v, O& o) { o.inputs.bendRadius = v; }},
    {"--units", "mm|in",
     "the unit of every length typed (boxes, clearances, --sheet-thickness,\n"
     "...) and written: the JSON, the checks' messages, the drilling lists,\n"
     "the bend schedule, the drawings' texts (default mm; inches to 0.0001,\n"
     "1 in = 25.4 mm); the AutoCAD script, the DXF's geometry and the STEP\n"
     "solid stay in mm",
     kEvery, [](V v, O& o) { o.units = ReadUnitsOption(v); }},
    {"--tube", "SIZE",
     "an inch tube as d0: 5/8, 3/4, 1, 1-1/4 or 1-1/2 (in outside\n"
     "diameter); with --bwg N (10 to 20) its wall in the JSON",
     kLayoutOnly, [](V v, O& o) { o.inchTubeOption.size = v; }},
    {"--bwg", "N", "the tube's Birmingham Wire Gauge (TEMA Table D-7), with --tube", kLayoutOnly,
     [](V v, O& o) { o.inchTubeOption.bwg = ReadBwgOption(v); }},
    {"--surface", "WxH", "drawing surface size in pixels (default 740x688)", kLayoutOnly, ReadSurface},
    {"--decimal-separator", "C", "for reading and writing numbers (default: the locale's)", kEvery,
     ReadDecimalSeparator},
    {"--lang", "en|zh", "the language of the summary, the messages and the drawings (default zh,\n"
     "whatever the locale: a file's bytes do not depend on the machine)", kEvery, ReadLanguage},
    {"--standard", "gb151|tema", "the rule set the design checks apply (default gb151)", kEvery, ReadStandard},
    {"--json", "", "summary on stdout, the design checks included", kEvery, [](V, O& o) { o.json = true; }},
    {"--strict", "", "exit status 4 when a design check fails (failed checks: stderr)", kLayoutOnly,
     [](V, O& o) { o.strict = true; }},
    {"--trace", "FILE", "every drawing-surface call of the layout, in order", kLayoutOnly,
     [](V v, O& o) { o.tracePath = v; }},
    {"--scr", "FILE", "write the AutoCAD script of the layout to FILE", kLayoutOnly,
     [](V v, O& o) { o.scriptPath = v; }},
    // Checked once every option is read, with the separator it is read with (ParseCommandLine).
    {"--scale", "TEXT", "script scale 1 : N (default 1)", kLayoutOnly, [](V v, O& o) { o.scaleText = v; }},
    {"--dxf", "FILE", "write the layout as a DXF drawing (R12, mm, a layer per pass)", kLayoutOnly,
     [](V v, O& o) { o.drawings.dxf = v; }},
    {"--dxf-sheet", "",
     "the DXF holds the PDF's sheet too: frame, title block, table and\n"
     "dimensions on layer SHEET, the paper scaled by N (true-size layout)",
     kLayoutOnly, [](V, O& o) { o.drawings.dxfSheet = true; }},
    {"--csv", "FILE",
     "write the drilling list: no,x_c,y_c,row,col,pass,kind,diameter,\n"
     "tolerance (mm to 0.001, CR LF); U-tubes add utube before kind",
     kLayoutOnly, [](V v, O& o) { o.drawings.csv = v; }},
    {"--bends", "FILE", "write the bend schedule of a U-tube bundle (CSV, CR LF)", kLayoutOnly,
     [](V v, O& o) { o.bendsPath = v; }},
    {"--csv-order", "rows|serpentine",
     "rows from the top, each left to right (default), or every\n"
     "second row right to left: the hole numbers of every drawing follow",
     kLayoutOnly, [](V v, O& o) { o.drawings.csvOptions.path = ReadCsvOrderOption(v); }, 5},
    {"--csv-origin", "centre|lower-left|upper-left",
     "x, y from the shell centre (default, y up), from\n"
     "the lower-left corner of the square around the shell (y up) or from\n"
     "its upper-left corner (y down)",
     kLayoutOnly, [](V v, O& o) { o.drawings.csvOptions.origin = ReadCsvOriginOption(v); }, 3},
    {"--pdf", "FILE",
     "write the release drawing: the layout at 1 : N on an A4 ... A0 sheet\n"
     "with frame, title block, data table, dimensions and pass labels",
     kLayoutOnly, [](V v, O& o) { o.drawings.pdf = v; }},
    {"--pdf-scale", "N", "the PDF's scale 1 : N, of GB/T 14690 (default: chosen with the paper)", kLayoutOnly,
     [](V v, O& o) { o.drawings.sheet.scale = ReadPdfScaleOption(v); }},
    {"--paper", "A4...A0[L|P]", "the PDF's paper, landscape (L) or portrait (P) (default: chosen)", kLayoutOnly,
     [](V v, O& o) { o.drawings.sheet.paper = ReadPaperOption(v); }},
    {"--title-block", "KEY=VALUE",
     RUVO_TEXT("Usage",
               "a title block field: title (default 管板布管图), number, designer,\n"
               "checker, date, sheet, company, standardizer, process, approver,\n"
               "material, weight, stage (or 图名 图号 设计 审核 日期 张次 单位 标准化\n"
               "工艺 批准 材料 重量 阶段标记)")
         .source,
     kLayoutOnly, [](V v, O& o) { ReadTitleBlockOption(v, o.drawings.sheet.titleBlock); }},
    {"--svg", "FILE", "write the diagram as SVG in millimetres (1 : 1)", kLayoutOnly,
     [](V v, O& o) { o.drawings.svg = v; }},
    {"--png", "FILE", "write the diagram as a PNG picture", kLayoutOnly, [](V v, O& o) { o.drawings.png = v; }},
    {"--png-width", "N", "the PNG's width in pixels, 1 to 16384 (default 2000)", kLayoutOnly,
     [](V v, O& o) { o.drawings.pngWidth = ReadPngWidthOption(v); }},
    {"--tie-rods", "auto|N", "tie rods between the baffle cuts: the GB 151 number for Ds, or N", kLayoutOnly,
     [](V v, O& o) { o.tubeSheet.components.tieRods = ReadTieRodsOption(v); }},
    {"--dummy-tubes", "auto|N", "dummy tubes in the pass lanes, one every N pitches (4 to 6; auto 5)", kLayoutOnly,
     [](V v, O& o) { o.tubeSheet.components.dummyTubes = ReadDummyTubesOption(v); }},
    {"--impingement", "D[,top|bottom]", "impingement plate under an inlet nozzle of bore D mm (default top)",
     kLayoutOnly, [](V v, O& o) {
       // Splits at the first comma: for "300,bottom" the "300" alone goes through
       // MillimetreOption, and ",bottom", comma included, is appended to its result for
       // ReadImpingementOption. With no comma, substr(0, npos) is the whole text and the side is
       // empty.
       const size_t comma = v.find(',');
       const std::string side = comma == std::string::npos ? "" : v.substr(comma);
       o.tubeSheet.components.impingement = ReadImpingementOption(MillimetreOption(v.substr(0, comma), o) + side);
     }, 3},
    {"--nozzle-od", "OD",
     "the inlet nozzle's outside diameter in mm, which sizes the impingement\n"
     "plate: OD + 50, at least OD/4 from the shell (default: the bore)",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.nozzleOutside = ReadNozzleOutsideOption(MillimetreOption(v, o)); }},
    {"--nozzle-rho-v2", "X",
     "rho v2 at the inlet nozzle in kg/(m s2): above TEMA's limit for the\n"
     "fluid (2232 clean, 744 liquid) the impingement check asks for a plate",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.components.inlet.rhoV2 = ReadRhoV2Option(v); }},
    {"--nozzle-fluid", "clean|liquid|two-phase",
     "the inlet's fluid: clean single phase (default), another\n"
     "liquid (boiling included), or vapour, gas or two-phase (always a plate)",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.components.inlet.fluid = ReadNozzleFluidOption(v); }, 3},
    {"--mechanical-cleaning", "",
     "the tubes are cleaned mechanically: the minimum-pitch check asks\n"
     "for a square pitch with a ligament Pt - d0 of at least 6.4 mm",
     kLayoutOnly, [](V, O& o) { o.tubeSheet.components.mechanicalCleaning = true; }},
    {"--baffle-cut", "P[,vertical]",
     "segmental baffles cut P % of Ds (15 to 45; default 20), the cut\n"
     "lines horizontal unless ,vertical; tie rods and dummy tubes keep out of\n"
     "the windows, dummy tubes stand only in lanes along the cross-flow",
     kLayoutOnly, [](V v, O& o) { ReadBaffleCutOption(v, o.tubeSheet.components.baffles); }},
    {"--baffle-spacing", "S", "baffle spacing S mm: with --tube-length, the number of baffles", kLayoutOnly,
     [](V v, O& o) { ReadBaffleSpacingOption(MillimetreOption(v, o), o.tubeSheet.components.baffles); }},
    {"--baffle-dxf", "FILE",
     "write one baffle as a DXF drawing: its outline cut at the top (right\n"
     "for a vertical cut) with the sealing-strip notches, its holes by kind;\n"
     "without --baffle-cut the baffle of the default cut (20 %, horizontal)",
     kLayoutOnly, [](V v, O& o) { o.drawings.baffleDxf = v; }},
    {"--baffle-csv", "FILE",
     "write the baffle's drilling list: no,x_c,y_c,kind,diameter,tolerance,\n"
     "partial (1: the cut line crosses the hole), mm to 0.001, CR LF",
     kLayoutOnly, [](V v, O& o) { o.drawings.baffleCsv = v; }},
    {"--sealing-strips", "auto|N", "sealing-strip pairs in the bundle-to-shell gap: GB 151's number, or N",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.components.sealingStrips = ReadSealingStripsOption(v); }},
    {"--bundle-class", "I|II", "the bundle's class, which sizes the tube holes (GB 151; default I)",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.components.bundleClass = ReadBundleClassOption(v); }},
    {"--target-tubes", "N", "remove outermost tubes until N tubes remain", kLayoutOnly,
     [](V v, O& o) { o.tubeSheet.components.targetTubes = ReadTargetTubesOption(v); }},
    {"--hole", "NO=KIND",
     "hole NO of the unedited drilling list becomes KIND: tube, tie-rod,\n"
     "plugged or removed (repeatable)",
     kLayoutOnly, [](V v, O& o) { o.tubeSheet.holes.push_back(ReadHoleOption(v)); }},
    {"--step", "FILE",
     "write the tube sheet as one solid (STEP AP214, mm): the plate with its\n"
     "tube holes through, the tie rods' tapped holes blind (tap drill, thread\n"
     "depth) from the shell-side face, a groove along each partition plate\n"
     "on the channel-side face (GB 151 data); the product named by the title\n"
     "block",
     kLayoutOnly, [](V v, O& o) { o.solid.step = v; }},
    {"--sheet-thickness", "T", "the tube sheet's thickness for --step, mm (needed; kept by\n"
     "--save-design)", kLayoutOnly,
     [](V v, O& o) { o.solid.thickness = ReadSheetSizeOption("--sheet-thickness", MillimetreOption(v, o)); }},
    {"--sheet-diameter", "D", "the tube sheet's outside diameter for --step, mm (default Ds, the\n"
     "shell's inside diameter; kept by --save-design)", kLayoutOnly,
     [](V v, O& o) { o.solid.diameter = ReadSheetSizeOption("--sheet-diameter", MillimetreOption(v, o)); }},
    {"--no-grooves", "", "leave the partition grooves out of the --step solid", kLayoutOnly,
     [](V, O& o) { o.solid.grooves = false; }},
    {"--step-tubes", "L", "put the tubes into the --step file as hollow cylinders standing L mm\n"
     "out of the shell-side face, one solid each", kLayoutOnly,
     [](V v, O& o) { o.solid.tubesStandOut = ReadSheetSizeOption("--step-tubes", MillimetreOption(v, o)); }},
    {"--tube-wall", "T", "the tubes' wall thickness for --step-tubes, mm (default 2)", kLayoutOnly,
     [](V v, O& o) { o.solid.tubeWall = ReadSheetSizeOption("--tube-wall", MillimetreOption(v, o)); }},
    {"--help", "", "this usage", kEvery, [](V, O& o) { o.help = true; }},
    {"--version", "", "the version and, when built from git, the commit", kEvery, [](V, O& o) { o.version = true; }},

    // The design aids' own options (their usage: DesignUsage).
    {"--tubes", "N", "", kSizeCommand, nullptr},
    {"--series", "LIST", "", kSizeCommand, nullptr},
    {"--series-file", "FILE", "", kSizeCommand, nullptr},
    {"--step", "S", "", kSizeCommand, nullptr},
    {"--exact", "", "", kSizeCommand | kTableCommand, nullptr},
    {"--Ds-from", "A", "", kTableCommand, nullptr},
    {"--Ds-to", "B", "", kTableCommand, nullptr},
    {"--Ds-step", "S", "", kTableCommand, nullptr},
    {"--Ds-list", "LIST", "", kTableCommand, nullptr},
    {"--passes", "LIST", "", kTableCommand, nullptr},
    {"--axis", "centred|straddled|both|all", "", kTableCommand, nullptr},
    {"--format", "csv|markdown|json", "", kTableCommand, nullptr},
    {"--threads", "N", "", kAids, nullptr},
};

}  // namespace

// A view of the static table, valid for the whole run, in the table's order, which is also the
// usage's.
std::span<const OptionRow> OptionTable() { return kOptions; }

// Rows of one name are checked in table order. A row whose commands share a bit with `command` is
// returned at once; otherwise the first row of that name is kept, so the caller can refuse the
// option by its row. For "--step", a layout gets the first row (FILE); a size command skips it,
// remembers it and gets the second (S); a table command, which neither row takes, gets the first.
// A name with no row gives nullptr.
const OptionRow* FindOption(std::string_view name, unsigned command) {
  const OptionRow* first = nullptr;
  for (const OptionRow& row : kOptions) {
    if (row.name != name) continue;
    if ((row.commands & command) != 0) return &row;
    // Only the first row of the name is remembered, so a name with rows for several commands falls
    // back to its earliest.
    if (first == nullptr) first = &row;
  }
  return first;
}

// Reads neighbouring pairs of arguments: each "--lang" followed by "en" or "zh" sets the language,
// so the last such pair wins, and a pair with any other value leaves the language as it was. A
// "--lang" that is the last argument has no pair and is passed over, which is why the loop stops
// one short of the end.
Language LanguageAsked(std::span<const std::string> args) {
  Language language = Language::kChinese;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--lang") continue;
    if (args[i + 1] == "en") language = Language::kEnglish;
    if (args[i + 1] == "zh") language = Language::kChinese;
  }
  return language;
}

// Goes through the rows a layout takes, in table order. A row without help only adds its name and
// value to `names`, so --Ds and --d0 share the line of --Pt. The row with help writes the gathered
// names, pads them, writes the help and starts `names` afresh. Rows of the design aids alone are
// skipped before they add anything, so they never join a layout's line.
std::string LayoutUsage() {
  std::string usage = "usage: ruvo-cli [options]        (defaults are the window's start values)\n";
  std::string names;  // the names of the line being written, with their values
  for (const OptionRow& row : kOptions) {
    if ((row.commands & kLayoutCommand) == 0) continue;
    // Two blanks between names that share a line.
    if (!names.empty()) names += "  ";
    names += row.name;
    // A flag's value is empty, so the flag adds its name alone: "--rotated", with no trailing
    // blank.
    if (!row.value.empty()) names.append(" ").append(row.value);
    if (row.help.empty()) continue;
    std::string line = "  " + names;
    // A row's gap sets a fixed number of blanks for names already past the column, as with "  --Ds
    // TEXT  --d0 TEXT  --Pt TEXT" (33 characters) and its 5. Otherwise the line is padded up to
    // column 28, with at least one blank, so "  --json" (8 characters) gets 20 blanks and a
    // 30-character line gets one.
    if (row.gap > 0) {
      line.append(static_cast<size_t>(row.gap), ' ');
    } else {
      line.resize(std::max(kTextColumn, line.size() + 1), ' ');
    }
    // Every help is a whole literal, so its data() ends where the text does.
    std::string_view help = Translate("Usage", row.help.data());
    // Each '\n' ends a line of the output, and the next line starts with 28 blanks so that its
    // text stands under the first: help "a\nb" becomes "a", a line break, 28 blanks and "b". Once
    // no '\n' is left, what remains is the last piece.
    for (size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
      line.append(help.substr(0, end)).append("\n").append(kTextColumn, ' ');
      help.remove_prefix(end + 1);
    }
    // The last piece of the help ends the row's entry, and `names` is emptied so that the next row
    // starts a fresh line.
    usage += line.append(help) + "\n";
    names.clear();
  }
  // The design aids' own options are not listed; this closing line points to their usage instead.
  return usage + "ruvo-cli best|size|table ...        the design aids: ruvo-cli table --help\n";
}

}  // namespace ruvo::cli
