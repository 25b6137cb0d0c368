// Formatting the drilling list of a baffle.
#include "export/baffle_drilling_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/safe_file_writer.h"
#include "export/drilling_list.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

constexpr double kSameRow = 1e-6;  // mm, as the plate's rows

// The holes' indices in drilling order: the plate's rows from the top, every second one reversed
// for a serpentine path.
std::vector<size_t> Order(const BafflePlate& plate, DrillingPath path) {
  std::vector<size_t> order;
  order.reserve(plate.holes.size());
  bool reversed = false;
  // Only neighbouring circles join a row: a row grows while the next circle's y is within kSameRow
  // of the row's first circle. The rows therefore follow the order in which the circles are
  // stored.
  for (size_t start = 0; start < plate.circles.size();) {
    size_t end = start + 1;
    while (end < plate.circles.size() && std::fabs(plate.circles[end].y - plate.circles[start].y) <= kSameRow) ++end;
    const size_t first = order.size();
    for (size_t i = start; i < end; ++i) order.push_back(i);
    if (reversed) std::reverse(order.begin() + static_cast<std::ptrdiff_t>(first), order.end());
    // The flag can only become true for Serpentine; for any other path every row keeps its stored
    // order. With Serpentine the first row runs as stored, the second reversed and the third as
    // stored again.
    reversed = path == DrillingPath::Serpentine && !reversed;
    start = end;
  }
  return order;
}

}  // namespace

std::string FormatBaffleDrillingList(const BafflePlate& plate, const DrillingListOptions& options, LengthUnit unit) {
  std::string out = "no,";
  out += CoordinateColumns(options.origin, unit);
  out += unit == LengthUnit::Millimetre ? ",kind,diameter,tolerance,partial\r\n" : ",kind,diameter_in,tolerance,partial\r\n";
  // The 48 bytes per hole are an estimate of one line's length; a longer line only costs a
  // reallocation.
  out.reserve(out.size() + plate.holes.size() * 48);
  int number = 0;
  for (const size_t i : Order(plate, options.path)) {
    // holes and circles are read at the same index i, so both describe the same hole.
    const BaffleHole& hole = plate.holes[i];
    const CircleRecord& c = plate.circles[i];
    const DrillingPoint at = DrillingCoordinates(c.x, c.y, plate.Ds, options.origin);
    // Numbers count in drilling order from 1, not by hole index.
    out += std::to_string(++number);
    out += ',';
    AppendListLength(out, at.x, unit);
    out += ',';
    AppendListLength(out, at.y, unit);
    out += ',';
    out += HoleKindName(hole.kind);
    out += ',';
    // In millimetres the diameter is written in its shortest form ("25.4"), not fixed to three
    // decimals like the coordinates. In inches it uses the list's four decimals.
    if (unit == LengthUnit::Millimetre) {
      AppendShortest(out, hole.size.diameter);
    } else {
      AppendListLength(out, hole.size.diameter, unit);
    }
    out += ',';
    // A tie rod leaves the tolerance field empty but keeps the comma before the partial flag, so
    // the columns stay aligned.
    if (hole.kind != HoleKind::TieRod) AppendTolerance(out, hole.size, unit);
    out += hole.partial ? ",1\r\n" : ",0\r\n";
  }
  return out;
}

void WriteBaffleDrillingList(const std::string& path, const BafflePlate& plate, const DrillingListOptions& options,
                             LengthUnit unit) {
  WriteFileReplacing(path, FormatBaffleDrillingList(plate, options, unit));
}

}  // namespace ruvo
