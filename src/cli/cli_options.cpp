// Parsing the command line of ruvo-cli.
#include "cli/cli_options.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "base/number_text.h"
#include "cli/option_scanner.h"
#include "document/design_file.h"

namespace ruvo::cli {

const char* const kUsage =
    "usage: ruvo-cli [options]        (defaults are the window's start values)\n"
    "  --head floating|fixed|N   head type, N = item index passed through (default floating = 0)\n"
    "  --Ds TEXT  --d0 TEXT  --Pt TEXT     as typed in their boxes (defaults 800, 25, 32)\n"
    "  --ss TEXT  --bs TEXT      as typed; blank, \"[GB 151]\" or \"[默认]\" asks for the standard value"
    " (default \"[GB 151]\")\n"
    "  --pass TEXT               pass text as in the pass box: 1 2 4 6 8 10 12 2-2 4-2 4-3 6-2 6-3 8-2"
    " (default 1)\n"
    "  --pattern triangle|square|N    (default triangle = 0)\n"
    "  --rotated                 turned pattern\n"
    "  --straddle                rows straddle the axis; default: a row on the axis\n"
    "  --shift-columns           columns straddle the vertical axis (every tube half a column step\n"
    "                            out; no effect where a plate runs on the vertical axis: 4 6 8 10\n"
    "                            2-2 4-3 6-2 6-3 8-2)\n"
    "  --offset F                the partition offset (default 0)\n"
    "  --design FILE             start from the design file FILE (.ruvo); the options given beside it\n"
    "                            override its values\n"
    "  --save-design FILE        write the design of the options given to FILE, then lay out\n"
    "  --exact-limit             bound the tubes by the exact limit circle Ds/2 - ss, touching included\n"
    "  --tube-length TEXT        straight tube length, mm: the heat-transfer area in the summary\n"
    "  --u-tube                  a U-tube bundle: legs paired across the plate on the horizontal axis\n"
    "                            (pass 2 4 8 10 12 4-2 6-2 6-3)\n"
    "  --bend-radius TEXT        smallest bend radius of the U-tubes, mm (default 2 d0)\n"
    "  --surface WxH             drawing surface size in pixels (default 740x688)\n"
    "  --decimal-separator C     for reading and writing numbers (default: the locale's)\n"
    "  --json                    summary on stdout, the design checks included\n"
    "  --strict                  exit status 4 when a design check fails (failed checks: stderr)\n"
    "  --trace FILE              every drawing-surface call of the layout, in order\n"
    "  --scr FILE                write the AutoCAD script of the layout to FILE\n"
    "  --scale TEXT              script scale 1 : N (default 1)\n"
    "  --dxf FILE                write the layout as a DXF drawing (R12, mm, a layer per pass)\n"
    "  --dxf-sheet               the DXF holds the PDF's sheet too: frame, title block, table and\n"
    "                            dimensions on layer SHEET, the paper scaled by N (true-size layout)\n"
    "  --csv FILE                write the drilling list: no,x,y,row,col,pass,kind (mm, CR LF); U-tubes\n"
    "                            add utube\n"
    "  --bends FILE              write the bend schedule of a U-tube bundle (CSV, CR LF)\n"
    "  --csv-order rows|serpentine     rows from the top, each left to right (default), or every\n"
    "                            second row right to left: the hole numbers of every drawing follow\n"
    "  --csv-origin centre|lower-left|upper-left   x, y from the shell centre (default, y up), from\n"
    "                            the lower-left corner of the square around the shell (y up) or from\n"
    "                            its upper-left corner (y down)\n"
    "  --pdf FILE                write the release drawing: the layout at 1 : N on an A4 ... A1 sheet\n"
    "                            with frame, title block, data table, dimensions and pass labels\n"
    "  --pdf-scale N             the PDF's scale 1 : N (default: chosen with the paper)\n"
    "  --paper A4|A3|A2|A1[L|P]  the PDF's paper, landscape (L) or portrait (P) (default: chosen)\n"
    "  --title-block KEY=VALUE   a title block field: title (default 管板布管图), number, designer,\n"
    "                            checker, date, sheet, company (or 图名 图号 设计 审核 日期 张次 单位)\n"
    "  --svg FILE                write the diagram as SVG in millimetres (1 : 1)\n"
    "  --png FILE                write the diagram as a PNG picture\n"
    "  --png-width N             the PNG's width in pixels, 1 to 16384 (default 2000)\n"
    "  --tie-rods auto|N         tie rods on the bundle's edge: the GB 151 number for Ds, or N\n"
    "  --dummy-tubes auto|N      dummy tubes in the pass lanes, one every N pitches (4 to 6; auto 5)\n"
    "  --impingement D[,top|bottom]   impingement plate under an inlet nozzle of bore D mm (default top)\n"
    "  --target-tubes N          remove outermost tubes until N tubes remain\n"
    "  --hole NO=KIND            hole NO of the unedited drilling list becomes KIND: tube, tie-rod,\n"
    "                            plugged or removed (repeatable)\n"
    "  --help                    this usage\n"
    "  --version                 the version and, when built from git, the commit\n"
    "ruvo-cli best|size|table ...        the design aids: ruvo-cli table --help\n";

namespace {

bool ParseWholeNumber(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return first != last && error == std::errc{} && end == last;
}

int ChoiceOrIndex(const std::string& option, const std::string& value, const char* name0,
                  const char* name1) {
  if (value == name0) return 0;
  if (value == name1) return 1;
  int index = 0;
  if (!ParseWholeNumber(value, index)) throw UsageError("invalid value for " + option + ": '" + value + "'");
  return index;
}

void ParseSurface(const std::string& value, int& width, int& height) {
  const size_t x = value.find('x');
  if (x == std::string::npos || !ParseWholeNumber(value.substr(0, x), width) ||
      !ParseWholeNumber(value.substr(x + 1), height) || width < 0 || height < 0) {
    throw UsageError("invalid value for --surface: '" + value + "' (expected WxH in pixels)");
  }
}

}  // namespace

LayoutRequest ReadLayoutRequest(const CliOptions& options, char decimalSeparator) {
  RequestTexts inputs = options.inputs;
  if (!options.offsetText.empty()) inputs.partitionOffset = ParseNumber(options.offsetText, decimalSeparator);
  return ReadRequest(inputs, decimalSeparator);
}

namespace {

// Reads every option of `args` over `options`.
CliOptions ScanOptions(const std::vector<std::string>& args, CliOptions options) {
  OptionScanner scanner(args);
  while (scanner.Next()) {
    const std::string& option = scanner.name();
    // Options whose text is kept as typed, to be read later in the layout command's order.
    const std::pair<const char*, std::string*> textOptions[] = {
        {"--Ds", &options.inputs.Ds},     {"--d0", &options.inputs.d0},     {"--Pt", &options.inputs.Pt},
        {"--ss", &options.inputs.ss},     {"--bs", &options.inputs.bs},     {"--pass", &options.inputs.pass},
        {"--offset", &options.offsetText}, {"--scale", &options.scaleText},
        {"--tube-length", &options.inputs.tubeLength}, {"--bend-radius", &options.inputs.bendRadius},
    };
    std::string* textTarget = nullptr;
    for (const auto& [name, target] : textOptions) {
      if (option == name) textTarget = target;
    }

    if (textTarget != nullptr) {
      *textTarget = scanner.Value();
    } else if (option == "--head") {
      options.inputs.headType = ChoiceOrIndex(option, scanner.Value(), "floating", "fixed");
    } else if (option == "--pattern") {
      options.inputs.pattern = ChoiceOrIndex(option, scanner.Value(), "triangle", "square");
    } else if (option == "--rotated") {
      scanner.Flag();
      options.inputs.rotated = true;
    } else if (option == "--straddle") {
      scanner.Flag();
      options.inputs.centred = false;
    } else if (option == "--exact-limit") {
      scanner.Flag();
      options.inputs.exactLimit = true;
    } else if (option == "--shift-columns") {
      scanner.Flag();
      options.inputs.shiftColumns = true;
    } else if (option == "--u-tube") {
      scanner.Flag();
      options.inputs.uTube = true;
    } else if (option == "--bends") {
      options.bendsPath = scanner.Value();
    } else if (option == "--surface") {
      ParseSurface(scanner.Value(), options.surfaceWidth, options.surfaceHeight);
    } else if (option == "--decimal-separator") {
      const std::string separator = scanner.Value();
      if (separator.size() != 1) throw UsageError("--decimal-separator takes one character");
      options.decimalSeparator = separator[0];
    } else if (option == "--dxf-sheet") {
      scanner.Flag();
      options.drawings.dxfSheet = true;
    } else if (option == "--json") {
      scanner.Flag();
      options.json = true;
    } else if (option == "--strict") {
      scanner.Flag();
      options.strict = true;
    } else if (option == "--trace") {
      options.tracePath = scanner.Value();
    } else if (option == "--scr") {
      options.scriptPath = scanner.Value();
    } else if (option == "--design") {
      const std::string path = scanner.Value();
      if (options.designPath && *options.designPath != path) throw UsageError("--design is given twice");
      options.designPath = path;
    } else if (option == "--save-design") {
      options.saveDesignPath = scanner.Value();
    } else if (ParseDrawingOption(option, [&scanner] { return scanner.Value(); }, options.drawings)) {
      // --dxf, --pdf, --svg, --png, --csv, --pdf-scale, --png-width: read into options.drawings
    } else if (ParseTubeSheetOption(option, [&scanner] { return scanner.Value(); }, options.tubeSheet)) {
      // --tie-rods, --dummy-tubes, --impingement, --target-tubes, --hole: read into options.tubeSheet
    } else if (option == "--help") {
      scanner.Flag();
      options.help = true;
    } else if (option == "--version") {
      scanner.Flag();
      options.version = true;
    } else {
      throw UsageError("unknown option: " + scanner.argument());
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

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
  CliOptions options = ScanOptions(args, CliOptions{});
  if (options.help || options.version) return options;
  // Read again over the design, so that every option given beside it, wherever it stands, wins.
  if (options.designPath) options = ScanOptions(args, OptionsOf(ReadDesignFile(*options.designPath)));
  // After the design, which may be the one that asks for U-tubes.
  if (options.bendsPath && !options.inputs.uTube) throw UsageError("--bends needs --u-tube");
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
