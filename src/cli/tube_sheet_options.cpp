// Reading the tube-sheet options of ruvo-cli.
#include "cli/tube_sheet_options.h"

#include <charconv>
#include <cmath>

#include "built/tube_sheet_rules.h"
#include "cli/cli_options.h"
#include "export/drilling_list.h"

namespace ruvo::cli {
namespace {

bool ReadWhole(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "auto" as 0, else a whole number from `least` to `most`.
int AutoOrWhole(const std::string& option, const std::string& text, int least, int most, const char* expected) {
  if (text == "auto") return 0;
  int value = 0;
  if (!ReadWhole(text, value) || value < least || value > most) {
    throw UsageError("invalid value for " + option + ": '" + text + "' (expected " + expected + ")");
  }
  return value;
}

ImpingementRequest ReadImpingement(const std::string& text) {
  const size_t comma = text.find(',');
  const std::string size = text.substr(0, comma);
  const std::string side = comma == std::string::npos ? "top" : text.substr(comma + 1);
  ImpingementRequest request;
  const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), request.nozzle);
  if (size.empty() || error != std::errc{} || end != size.data() + size.size() || !std::isfinite(request.nozzle) ||
      !(request.nozzle > 0) || (side != "top" && side != "bottom")) {
    throw UsageError("invalid value for --impingement: '" + text +
                     "' (expected the nozzle's inside diameter D > 0 in mm, then ,top or ,bottom)");
  }
  request.side = side == "top" ? NozzleSide::Top : NozzleSide::Bottom;
  return request;
}

std::pair<int, HoleKind> ReadHole(const std::string& text) {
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

}  // namespace

bool ParseTubeSheetOption(const std::string& option, const std::function<std::string()>& value,
                          TubeSheetOptions& options) {
  TubeSheetComponents& c = options.components;
  if (option == "--tie-rods") {
    c.tieRods = TieRodRequest{AutoOrWhole(option, value(), 1, 10000, "auto or a number of tie rods")};
  } else if (option == "--dummy-tubes") {
    const DummyTubeSpacing spacing = StandardTubeSheetRules().DummyTubes();
    const std::string expected = "auto or the pitches between dummy tubes, " + std::to_string(spacing.least) +
                                 " to " + std::to_string(spacing.most);
    c.dummyTubes = DummyTubeRequest{AutoOrWhole(option, value(), spacing.least, spacing.most, expected.c_str())};
  } else if (option == "--impingement") {
    c.impingement = ReadImpingement(value());
  } else if (option == "--target-tubes") {
    const std::string text = value();
    int target = 0;
    if (!ReadWhole(text, target) || target < 0) {
      throw UsageError("invalid value for --target-tubes: '" + text + "' (expected a whole number of tubes)");
    }
    c.targetTubes = target;
  } else if (option == "--hole") {
    options.holes.push_back(ReadHole(value()));
  } else {
    return false;
  }
  return true;
}

TubeSheetEdits EditsOf(const TubeSheetOptions& options, const LayoutResult& layout, DrillingPath numbering) {
  TubeSheetEdits edits;
  edits.components = options.components;
  edits.holes = options.positions;
  for (const auto& [number, kind] : options.holes) edits.holes.push_back(HoleEditOfNumber(layout, number, kind, numbering));
  return edits;
}

}  // namespace ruvo::cli
