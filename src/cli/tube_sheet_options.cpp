// Reading the tube-sheet options of ruvo-cli.
#include "cli/tube_sheet_options.h"

#include <charconv>
#include <cmath>

#include "cli/cli_options.h"
#include "document/value_rules.h"
#include "export/drilling_list.h"

namespace ruvo::cli {
namespace {

// Only a text that std::from_chars reads to its last character counts: "12" and "-3" pass, while
// "", " 12", "+12", "12x" and a number beyond int fail. A leading '-' is accepted here, so the
// caller's range does the refusing.
bool ReadWhole(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "auto" as 0, else a whole number within `range`.
int AutoOrWhole(const char* option, const std::string& text, WholeRange range, const std::string& expected) {
  // "auto" becomes 0, so 0 in the returned request stands for the automatic choice. A typed "0"
  // gives the same value only when `range` holds it.
  if (text == "auto") return 0;
  int value = 0;
  if (!ReadWhole(text, value) || !range.Holds(value)) {
    throw UsageError(std::string("invalid value for ") + option + ": '" + text + "' (expected " + expected + ")");
  }
  return value;
}

// A finite number written whole, as std::from_chars reads it.
bool ReadNumber(const std::string& text, double& value) {
  // std::from_chars also reads "inf" and "nan", and std::isfinite refuses them. An exponent such
  // as "1e3" is accepted.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

TieRodRequest ReadTieRodsOption(const std::string& text) {
  return TieRodRequest{AutoOrWhole("--tie-rods", text, kTieRodCounts, "auto or a number of tie rods")};
}

DummyTubeRequest ReadDummyTubesOption(const std::string& text) {
  // The expected text is built from the rule's own bounds, so the message always names the range
  // that is checked.
  const WholeRange pitches = DummyTubePitches();
  const std::string expected = "auto or the pitches between dummy tubes, " + std::to_string(pitches.least) + " to " +
                               std::to_string(pitches.most);
  return DummyTubeRequest{AutoOrWhole("--dummy-tubes", text, pitches, expected)};
}

ImpingementRequest ReadImpingementOption(const std::string& text) {
  // The text before the first comma is the size, and without a comma the side is "top". For
  // example "200" gives 200, top, and "200,bottom" gives bottom. "200,top,x" leaves the side
  // "top,x", which is refused.
  const size_t comma = text.find(',');
  const std::string size = text.substr(0, comma);
  const std::string side = comma == std::string::npos ? "top" : text.substr(comma + 1);
  ImpingementRequest request;
  const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), request.nozzle);
  if (size.empty() || error != std::errc{} || end != size.data() + size.size() || !NozzleBoreAllowed(request.nozzle) ||
      (side != "top" && side != "bottom")) {
    throw UsageError("invalid value for --impingement: '" + text +
                     "' (expected the nozzle's inside diameter D > 0 in mm, then ,top or ,bottom)");
  }
  request.side = side == "top" ? NozzleSide::Top : NozzleSide::Bottom;
  return request;
}

void ReadBaffleCutOption(const std::string& text, std::optional<BaffleRequest>& baffles) {
  const size_t comma = text.find(',');
  // Without a comma the orientation is horizontal: "25" gives 25 % horizontal, and "25,vertical"
  // gives 25 % vertical.
  const std::string cut = text.substr(0, comma);
  const std::string orientation = comma == std::string::npos ? "horizontal" : text.substr(comma + 1);
  double percent = 0;
  if (!ReadNumber(cut, percent) || !BaffleCutAllowed(percent) || (orientation != "horizontal" && orientation != "vertical")) {
    throw UsageError("invalid value for --baffle-cut: '" + text +
                     "' (expected the cut in % of Ds, 15 to 45, then ,horizontal or ,vertical)");
  }
  // The request is created by whichever of --baffle-cut and --baffle-spacing comes first, and each
  // sets only its own fields. So the two combine in either order, and a repeated option overwrites
  // the earlier value.
  if (!baffles) baffles.emplace();
  baffles->cutPercent = percent;
  baffles->orientation = orientation == "vertical" ? BaffleCutOrientation::Vertical : BaffleCutOrientation::Horizontal;
}

void ReadBaffleSpacingOption(const std::string& text, std::optional<BaffleRequest>& baffles) {
  double spacing = 0;
  // A spacing of 0 is refused here, before BaffleSpacingAllowed is asked.
  if (!ReadNumber(text, spacing) || spacing == 0 || !BaffleSpacingAllowed(spacing)) {
    throw UsageError("invalid value for --baffle-spacing: '" + text + "' (expected 10 to 100000 mm)");
  }
  if (!baffles) baffles.emplace();
  baffles->spacing = spacing;
}

SealingStripRequest ReadSealingStripsOption(const std::string& text) {
  return SealingStripRequest{AutoOrWhole("--sealing-strips", text, kSealingStripPairs, "auto or a number of pairs")};
}

int ReadBundleClassOption(const std::string& text) {
  // Only these four spellings are read; "i", "ii" or "III" are refused.
  if (text == "I" || text == "1") return 1;
  if (text == "II" || text == "2") return 2;
  throw UsageError("invalid value for --bundle-class: '" + text + "' (expected I or II)");
}

int ReadTargetTubesOption(const std::string& text) {
  int target = 0;
  // ReadWhole refuses text that is not a whole int, and TargetTubesAllowed decides the range.
  if (!ReadWhole(text, target) || !TargetTubesAllowed(target)) {
    throw UsageError("invalid value for --target-tubes: '" + text + "' (expected a whole number of tubes)");
  }
  return target;
}

double ReadNozzleOutsideOption(const std::string& text) {
  double outside = 0;
  if (!ReadNumber(text, outside) || !NozzleBoreAllowed(outside)) {
    throw UsageError("invalid value for --nozzle-od: '" + text + "' (expected the nozzle's outside diameter > 0 in mm)");
  }
  return outside;
}

double ReadRhoV2Option(const std::string& text) {
  double rhoV2 = 0;
  if (!ReadNumber(text, rhoV2) || !RhoV2Allowed(rhoV2)) {
    throw UsageError("invalid value for --nozzle-rho-v2: '" + text + "' (expected rho v2 >= 0 in kg/(m s2))");
  }
  return rhoV2;
}

NozzleFluid ReadNozzleFluidOption(const std::string& text) {
  const std::optional<NozzleFluid> fluid = NozzleFluidNamed(text);
  if (!fluid) throw UsageError("invalid value for --nozzle-fluid: '" + text + "' (expected clean, liquid or two-phase)");
  return *fluid;
}

void ApplyNozzleOutside(TubeSheetOptions& options) {
  // Without --nozzle-od nothing happens, whether or not a plate was asked for. This runs after
  // every option is read, so --nozzle-od may stand before --impingement.
  if (!options.nozzleOutside) return;
  std::optional<ImpingementRequest>& plate = options.components.impingement;
  if (!plate) throw UsageError("--nozzle-od needs --impingement");
  if (!NozzleOutsideAllowed(*options.nozzleOutside, plate->nozzle)) {
    throw UsageError("--nozzle-od is below the nozzle's bore given with --impingement");
  }
  plate->outsideDiameter = options.nozzleOutside;
}

std::pair<int, HoleKind> ReadHoleOption(const std::string& text) {
  // The text is split at the first '=': "12=plugged" gives 12 and the plugged kind. Without '='
  // there is no kind, so the value is refused. An empty number ("=tube"), 0 or a negative number
  // is refused too.
  const size_t eq = text.find('=');
  int number = 0;
  const std::optional<HoleKind> kind =
      eq == std::string::npos ? std::nullopt : ParseHoleKind(std::string_view(text).substr(eq + 1));
  if (!kind || !ReadWhole(text.substr(0, eq), number) || number < 1) {
    throw UsageError("invalid value for --hole: '" + text +
                     "' (expected NO=KIND, NO from the drilling list, KIND tube, tie-rod, plugged or removed)");
  }
  return {number, *kind};
}

TubeSheetEdits EditsOf(const TubeSheetOptions& options, const LayoutResult& layout, DrillingPath numbering) {
  TubeSheetEdits edits;
  // The design file's position edits come first and the command line's numbered edits are appended
  // after them. The --hole numbers are resolved against the unedited `layout`, so an earlier
  // --hole does not renumber a later one.
  edits.components = options.components;
  edits.holes = options.positions;
  for (const HoleEdit& edit : HoleEditsOfNumbers(layout, options.holes, numbering)) edits.holes.push_back(edit);
  return edits;
}

}  // namespace ruvo::cli
