// Formatting the bend schedule of a U-tube bundle.
#include "export/bend_schedule.h"

#include <vector>

#include "engine/u_tubes.h"
#include "export/safe_file_writer.h"
#include "export/shortest_number.h"

namespace ruvo {

std::string FormatBendSchedule(const LayoutResult& result) {
  const double tubeLength = result.request.tubeLength;
  const bool lengths = tubeLength > 0;
  const std::vector<BendRadiusCount> radii = BendRadii(result);
  std::string out = lengths ? "radius,utubes,developed_length,total_length\r\n" : "radius,utubes\r\n";
  int uTubes = 0;
  double totalLength = 0;
  for (const BendRadiusCount& row : radii) {
    AppendShortest(out, row.radius);
    out += ',' + std::to_string(row.uTubes);
    if (lengths) {
      const double developed = DevelopedLength(tubeLength, row.radius);
      const double length = developed * row.uTubes;
      out += ',';
      AppendShortest(out, developed);
      out += ',';
      AppendShortest(out, length);
      totalLength += length;
    }
    out += "\r\n";
    uTubes += row.uTubes;
  }
  out += "total," + std::to_string(uTubes);
  if (lengths) {
    out += ",,";
    AppendShortest(out, totalLength);
  }
  return out + "\r\n";
}

void WriteBendSchedule(const std::string& path, const LayoutResult& result) {
  WriteFileReplacing(path, FormatBendSchedule(result));
}

}  // namespace ruvo
