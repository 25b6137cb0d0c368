// The drilling list of one baffle: one CSV line per hole the baffle has, as the tube sheet's list.
#pragma once

#include <string>

#include "base/length_unit.h"
#include "built/baffle_plate.h"
#include "built/drilling_order.h"

namespace ruvo {

// The CSV text: the header "no,x_c,y_c,kind,diameter,tolerance,partial" (the coordinate columns
// named by `options.origin` as in the tube sheet's drilling list: x_c,y_c, x_ll,y_ll or
// x_ul,y_ul_down, measured about the shell of the tube sheet, so a hole's centre is that of its hole
// in the tube sheet), then one line per hole in rows from the top (every second one right to left
// for `options.path` Serpentine): its number from 1, its centre to 0.001 mm, its kind (tube,
// plugged, tie-rod, dummy-tube), its diameter and tolerance as drilled ("25.4", "+0.3/0"; a tie
// rod's through hole has no tolerance: empty), and 1 where the cut line crosses the hole (drilled
// whole, the plate keeps its part), else 0. ASCII, every line ended by CR LF. The sealing strips'
// notches are cut, not drilled: the drawing gives them.
// In inches (`unit`) as the tube sheet's list in inches (FormatDrillingList).
std::string FormatBaffleDrillingList(const BafflePlate& plate, const DrillingListOptions& options = {},
                                     LengthUnit unit = LengthUnit::Millimetre);

// Writes FormatBaffleDrillingList's bytes to `path` through WriteFileReplacing: a failure leaves an
// earlier file as it was. Throws FileWriteError.
void WriteBaffleDrillingList(const std::string& path, const BafflePlate& plate, const DrillingListOptions& options = {},
                             LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo
