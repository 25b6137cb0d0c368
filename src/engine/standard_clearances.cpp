// GB 151 clearances.
#include "engine/standard_clearances.h"

#include "base/rounding.h"

namespace ruvo {

const PartitionPitchTableType PartitionPitchTable = {
    // D, mm
    10, 12, 14, 16, 19, 20, 22, 25, 30, 32, 35, 38, 45, 50, 55, 57, 0, 0, 0, 0,
    // Sn, mm
    28, 30, 32, 35, 38, 40, 42, 44, 50, 52, 56, 60, 68, 76, 78, 80, 0, 0, 0, 0};

double StandardPartitionClearance(const PartitionPitchTableType& table, double d0) {
  constexpr int kRows = 20;
  if (d0 > 57) {
    // Both constants are extended-precision literals, not doubles widened.
    const long double sn = RoundHalfEven(d0 * 1.1458L + 16.016L);
    return static_cast<double>((sn - d0) / 2);
  }
  for (int row = 0; row < kRows; ++row) {
    if (!(table[row] < d0)) return (table[row + kRows] - table[row]) / 2;
  }
  return 0;  // unreachable with the GB 151 table: a d0 of 57 or less stops at row 16
}

double StandardShellClearance(int headType, double Ds, double d0) {
  if (headType == 1) return 0.25 * d0;
  const double base = Ds > 700 ? 19.5 : 14.5;
  return base + (Ds > 1000 ? 4 : 3);
}

}  // namespace ruvo
