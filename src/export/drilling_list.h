// The drilling list of a layout: one CSV line per tube hole, in drilling order, with its pass.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/length_unit.h"
#include "built/built_layout.h"
#include "built/tube_sheet_edits.h"
#include "engine/layout_result.h"
#include "built/drilling_order.h"

namespace ruvo {

// The CSV text: the header "no,x_c,y_c,row,col,pass,kind,diameter,tolerance", then one line per hole
// in the drilling order of `options.path`: its number from 1, its centre in mm to 0.001 mm (three
// decimals) from `options.origin`, which the coordinate columns name: x_c,y_c from the shell centre
// (y up), x_ll,y_ll from the lower-left corner of the square round the shell (y up), x_ul,y_ul_down
// from its upper-left corner (y down); its row from the top and its column from the left (1-based;
// they name the hole whichever the order), its pass (compartment, 1-based), its kind (tube, tie-rod
// or plugged; removed holes are no lines) and its size as drilled: for a tube or plugged tube the
// standard's hole diameter and tolerance for the bundle's class ("25.25", "+0.15/0"; both empty for a
// tube size the table lacks), for a tie rod its thread and depth ("M16", "depth 24"). A U-tube layout
// adds the column "utube" before the kind: the number of the hole's U-tube, shared by its two legs
// and counted in drilling order (UTubeNumbers; 0 for a tie rod, which no bend joins). ASCII, every
// line ended by CR LF, as spreadsheets and RFC 4180 expect. A layout without edits lists every hole
// as a tube.
//
// In inches (`unit`) the lengths are in inches to 0.0001 in (four decimals), and the columns say so:
// x_c_in,y_c_in (x_ll_in,y_ll_in; x_ul_in,y_ul_down_in), diameter_in, the tolerance in inches and a tie
// rod's depth in inches; its thread keeps its metric name.
std::string FormatDrillingList(const BuiltLayout& built, const DrillingListOptions& options = {},
                               LengthUnit unit = LengthUnit::Millimetre);

// The coordinate columns' names, which say their origin and direction: "x_c,y_c" (centre, y up),
// "x_ll,y_ll" (lower-left, y up), "x_ul,y_ul_down" (upper-left, y down).
const char* CoordinateColumns(DrillingOrigin origin);

// Appends a hole's tolerance as a shop reads it: "+0.15/0", "+0.2/-0.1".
void AppendTolerance(std::string& out, const HoleSize& size);
// The same in `unit`: in inches to 0.0001 in without trailing zeros ("+0.0059/0").
void AppendTolerance(std::string& out, const HoleSize& size, LengthUnit unit);

// A length of a drilling list in `unit`: mm to 0.001 mm, three decimals ("12.500"); inches to 0.0001 in,
// four decimals ("0.4921"); never a negative zero.
void AppendListLength(std::string& out, double mm, LengthUnit unit);
// The coordinate columns' names in `unit`: CoordinateColumns, each name ending in "_in" in inches.
std::string CoordinateColumns(DrillingOrigin origin, LengthUnit unit);

// Writes FormatDrillingList's bytes to `path` through WriteFileReplacing: a failure leaves an earlier
// file as it was. Throws FileWriteError.
void WriteDrillingList(const std::string& path, const BuiltLayout& built, const DrillingListOptions& options = {},
                       LengthUnit unit = LengthUnit::Millimetre);

// The hole numbered `number` in the drilling list (in the order `numbering`) of the unedited `layout`,
// as an edit to `kind`. Throws UserError when the list has no such number.
HoleEdit HoleEditOfNumber(const LayoutResult& layout, int number, HoleKind kind, DrillingPath numbering = DrillingPath::Rows);

// The holes numbered `numbers` (with their kinds, in order) as edits: the drilling order is sorted
// out once, so a long list of numbers costs linear time. Throws as HoleEditOfNumber.
std::vector<HoleEdit> HoleEditsOfNumbers(const LayoutResult& layout, const std::vector<std::pair<int, HoleKind>>& numbers,
                                         DrillingPath numbering = DrillingPath::Rows);

}  // namespace ruvo
