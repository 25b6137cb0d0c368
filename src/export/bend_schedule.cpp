// Formatting the bend schedule of a U-tube bundle.
#include "export/bend_schedule.h"

#include <vector>

#include "built/u_tubes_as_built.h"
#include "engine/u_tubes.h"
#include "base/safe_file_writer.h"
#include "export/shortest_number.h"

namespace ruvo {

std::string FormatBendSchedule(const BuiltLayout& built) {
  const double tubeLength = built.layout.request.tubeLength;
  const bool lengths = tubeLength > 0;
  const std::vector<UTubeBend> bends = UTubeBends(built);
  const UTubeTotals totals = TotalsOf(bends);
  const bool plugged = totals.plugged > 0;
  std::string out = "radius,utubes";
  if (plugged) out += ",plugged";
  out += lengths ? ",developed_length,total_length\r\n" : "\r\n";
  double totalLength = 0;
  for (const UTubeBend& bend : bends) {
    AppendShortest(out, bend.radius);
    out += ',' + std::to_string(bend.uTubes);
    if (plugged) out += ',' + std::to_string(bend.plugged);
    if (lengths) {
      const double developed = DevelopedLength(tubeLength, bend.radius);
      const double length = developed * (bend.uTubes + bend.plugged);
      out += ',';
      AppendShortest(out, developed);
      out += ',';
      AppendShortest(out, length);
      totalLength += length;
    }
    out += "\r\n";
  }
  out += "total," + std::to_string(totals.uTubes);
  if (plugged) out += ',' + std::to_string(totals.plugged);
  if (lengths) {
    out += ",,";
    AppendShortest(out, totalLength);
  }
  return out + "\r\n";
}

void WriteBendSchedule(const std::string& path, const BuiltLayout& built) {
  WriteFileReplacing(path, FormatBendSchedule(built));
}

}  // namespace ruvo
