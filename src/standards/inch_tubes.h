// Inch tubes: the usual outside diameters and the wall of each Birmingham Wire Gauge number, read from
// data/inch_tubes.json (built into the program). Values in inches, as the table gives them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::standards {

struct InchTubeSize {
  std::string name;  // as a drafter writes it: "3/4", "1 1/4"
  double od = 0;     // in
};

struct WireGauge {
  int bwg = 0;
  double wall = 0;  // in
};

struct InchTubes {
  std::vector<InchTubeSize> sizes;  // smallest first
  std::vector<WireGauge> gauges;    // thickest wall (smallest number) first
  std::string gaugeRemark;          // how sure the pairs of size and gauge are
};

// Reads the text of the table; `name` is only used in messages. Throws StandardsDataError (gb151_reader.h)
// for a text that is not the table: another format, a missing key, a diameter or wall not above 0.
InchTubes ReadInchTubes(std::string_view text, const std::string& name);

// The built-in table, read once.
const InchTubes& InchTubeValues();

// The size of a typed name: "3/4", "1 1/4" or "1-1/4" (a hyphen for the blank, as on a command line),
// or its diameter as a decimal ("0.75"); nullptr for none of the table.
const InchTubeSize* FindInchTube(const InchTubes& tubes, std::string_view typed);
// The gauge numbered `bwg`; nullptr when the table has none.
const WireGauge* FindWireGauge(const InchTubes& tubes, int bwg);

// An inch value of the table as its shortest decimal text ("0.75", "1.25"), which a box in inches
// takes and MillimetreText turns into the exact millimetres.
std::string InchDecimalText(double inches);

}  // namespace ruvo::standards
