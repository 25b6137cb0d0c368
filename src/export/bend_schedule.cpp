// Formatting the bend schedule of a U-tube bundle.
#include "export/bend_schedule.h"

#include <charconv>
#include <vector>

#include "built/u_tubes_as_built.h"
#include "engine/u_tubes.h"
#include "base/safe_file_writer.h"

namespace ruvo {
namespace {

// A length to 0.1 mm, fixed to one decimal: what a bending shop measures, and what a spreadsheet
// reads in any locale (the CSV's separator is the comma, so the decimal point is always '.').
void AppendTenths(std::string& out, double mm) {
  char buffer[48];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, mm, std::chars_format::fixed, 1);
  out.append(buffer, end);
}

// A length to 0.001 in, fixed to three decimals, as a shop working in inches measures it.
void AppendThousandths(std::string& out, long double inches) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, inches, std::chars_format::fixed, 3);
  out.append(buffer, end);
}

void AppendLength(std::string& out, double mm, LengthUnit unit) {
  if (unit == LengthUnit::Millimetre) {
    AppendTenths(out, mm);
  } else {
    AppendThousandths(out, InUnit(mm, unit));
  }
}

}  // namespace

std::string FormatBendSchedule(const BuiltLayout& built, LengthUnit unit) {
  const double tubeLength = built.layout.request.tubeLength;
  const bool lengths = tubeLength > 0;
  const std::vector<UTubeBend> bends = UTubeBends(built);
  const UTubeTotals totals = TotalsOf(bends);
  const bool plugged = totals.plugged > 0;
  const std::string suffix = unit == LengthUnit::Millimetre ? "_mm" : "_in";
  // Appended piece by piece: GCC 12 warns falsely on a literal + string temporary at -O2 and above.
  std::string out = "bend,radius";
  out += suffix;
  out += ",utubes";
  if (plugged) out += ",plugged";
  if (lengths) {
    out += ",developed_length";
    out += suffix;
    out += ",total_length";
    out += suffix;
  }
  out += "\r\n";
  double totalLength = 0;
  int number = 0;
  for (const UTubeBend& bend : bends) {
    out += std::to_string(++number);
    out += ',';
    AppendLength(out, bend.radius, unit);
    out += ',';
    out += std::to_string(bend.uTubes);
    if (plugged) {
      out += ',';
      out += std::to_string(bend.plugged);
    }
    if (lengths) {
      const double developed = DevelopedLength(tubeLength, bend.radius);
      const double length = developed * (bend.uTubes + bend.plugged);
      out += ',';
      AppendLength(out, developed, unit);
      out += ',';
      AppendLength(out, length, unit);
      totalLength += length;
    }
    out += "\r\n";
  }
  out += "total,,";
  out += std::to_string(totals.uTubes);
  if (plugged) {
    out += ',';
    out += std::to_string(totals.plugged);
  }
  if (lengths) {
    out += ",,";
    AppendLength(out, totalLength, unit);
  }
  out += "\r\n";
  return out;
}

void WriteBendSchedule(const std::string& path, const BuiltLayout& built, LengthUnit unit) {
  WriteFileReplacing(path, FormatBendSchedule(built, unit));
}

}  // namespace ruvo
