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

}  // namespace

std::string FormatBendSchedule(const BuiltLayout& built) {
  const double tubeLength = built.layout.request.tubeLength;
  const bool lengths = tubeLength > 0;
  const std::vector<UTubeBend> bends = UTubeBends(built);
  const UTubeTotals totals = TotalsOf(bends);
  const bool plugged = totals.plugged > 0;
  std::string out = "bend,radius_mm,utubes";
  if (plugged) out += ",plugged";
  out += lengths ? ",developed_length_mm,total_length_mm\r\n" : "\r\n";
  double totalLength = 0;
  int number = 0;
  for (const UTubeBend& bend : bends) {
    out += std::to_string(++number);
    out += ',';
    AppendTenths(out, bend.radius);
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
      AppendTenths(out, developed);
      out += ',';
      AppendTenths(out, length);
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
    AppendTenths(out, totalLength);
  }
  out += "\r\n";
  return out;
}

void WriteBendSchedule(const std::string& path, const BuiltLayout& built) {
  WriteFileReplacing(path, FormatBendSchedule(built));
}

}  // namespace ruvo
