// The bend schedule of a U-tube bundle: what the bending shop makes, one CSV line per bend radius.
#pragma once

#include <string>

#include "base/length_unit.h"

#include "built/built_layout.h"

namespace ruvo {

// The CSV text of the U-tubes as built (UTubeBends), from the smallest radius: the header
// "bend,radius_mm,utubes" and one line per bend radius: its number (1 the innermost bend, the
// smallest radius), the radius in mm to 0.1 mm ("80.0") and its number of U-tubes that carry fluid;
// then the line "total,,N". Where a U-tube is plugged, the column "plugged" follows "utubes" on every
// line, so a plugged U-tube is still made and counted apart. With a straight length L > 0 in the
// request (its tubeLength, mm: the same input as the heat-transfer area's) the columns
// "developed_length_mm,total_length_mm" follow, to 0.1 mm: each U-tube's developed length 2·L + π·R
// and that times the U-tubes of the line, plugged ones included (the sum of the unrounded lengths,
// rounded once), and the total line sums the lengths to order after an empty field. ASCII, every
// line ended by CR LF, as the drilling list. A straight-tube layout has the header and "total,,0"
// only. Tie rods are no U-tubes. In inches (`unit`) the columns are radius_in, developed_length_in and
// total_length_in, to 0.001 in (finer than the 0.1 mm of a schedule in mm).
std::string FormatBendSchedule(const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);

// Writes FormatBendSchedule's bytes to `path` through WriteFileReplacing: a failure leaves an earlier
// file as it was. Throws FileWriteError.
void WriteBendSchedule(const std::string& path, const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo
