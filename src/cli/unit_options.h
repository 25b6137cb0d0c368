// ruvo-cli's unit of lengths (--units mm|in) and its inch tubes (--tube SIZE --bwg N): how they are read,
// and the inputs in millimetres that the layout reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/length_unit.h"
#include "document/typed_lengths.h"
#include "standards/inch_tubes.h"

namespace ruvo::cli {

struct CliOptions;

// --tube and --bwg as given.
struct InchTubeOption {
  std::optional<std::string> size;  // "3/4", "1-1/4", "1 1/4" or "0.75"
  std::optional<int> bwg;
};

// The tube --tube and --bwg chose, from the table of inch tubes.
struct ChosenInchTube {
  standards::InchTubeSize size;
  std::optional<standards::WireGauge> gauge;
};

// "mm" or "in"; throws UsageError for another text.
LengthUnit ReadUnitsOption(const std::string& text);
// A whole gauge number; throws UsageError for another text.
int ReadBwgOption(const std::string& text);

// The unit `args` ask for with --units (the last one given), else none; before any other option is
// read, so that every length option is read in it wherever --units stands.
std::optional<LengthUnit> UnitsOfArguments(const std::vector<std::string>& args);

// A length option's text (read with '.' as its point) in millimetres: as typed in mm, else its exact
// millimetre text (MillimetreText).
std::string MillimetreOption(const std::string& text, const CliOptions& options);

// The tube of --tube/--bwg, whose outside diameter becomes the d0 text in the options' unit. Throws
// UsageError for a size or gauge the table lacks, --bwg without --tube and --tube beside --d0.
std::optional<ChosenInchTube> ApplyInchTube(const InchTubeOption& option, bool d0Given, CliOptions& options);

// The "tube" member of the JSON summary: {"size": "3/4", "od": .., "bwg": .., "wall": .., "id": ..},
// lengths in `unit`; empty for none.
std::string InchTubeJson(const std::optional<ChosenInchTube>& tube, LengthUnit unit);

}  // namespace ruvo::cli
