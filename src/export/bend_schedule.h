// The bend schedule of a U-tube bundle: what the bending shop makes, one CSV line per bend radius.
#pragma once

#include <string>

#include "engine/layout_result.h"

namespace ruvo {

// The CSV text, from the smallest radius: "radius,utubes" and one line per bend radius (mm, the
// shortest text that reads back to the same double) with its number of U-tubes, then the line
// "total,N". With a straight length L > 0 in the request (its tubeLength, mm: the same input as the
// heat-transfer area's) the header is "radius,utubes,developed_length,total_length": each U-tube's
// developed length 2·L + π·R and that times the number, and the total line "total,N,,SUM" sums the
// lengths to order. ASCII, every line ended by CR LF, as the drilling list. A straight-tube layout has
// the header and "total,0" only.
std::string FormatBendSchedule(const LayoutResult& result);

// Writes FormatBendSchedule's bytes to `path` through WriteFileReplacing: a failure leaves an earlier
// file as it was. Throws FileWriteError.
void WriteBendSchedule(const std::string& path, const LayoutResult& result);

}  // namespace ruvo
