// The drilling list of a layout: one CSV line per tube hole, in drilling order, with its pass.
#pragma once

#include <string>
#include <vector>

#include "engine/layout_result.h"

namespace ruvo {

// The tubes (1 ... tubeCount) in drilling order: row by row from the top, left to right within a
// row. A row is the tubes of one y; the walk gives every tube of a row, and its mirror image, the
// very same y.
std::vector<int> DrillingOrder(const LayoutResult& result);

// The CSV text: the header "no,x,y,row,col,pass", then one line per hole in drilling order: its
// number from 1, its centre in mm from the shell centre (y up) as the shortest fixed-notation text
// that reads back to the same double, its row and column (1-based, in that order) and its pass
// (compartment, 1-based). A U-tube layout adds the column "utube": the number of the hole's U-tube,
// shared by its two legs and counted in drilling order (UTubeNumbers). ASCII, every line ended by
// CR LF, as spreadsheets and RFC 4180 expect.
std::string FormatDrillingList(const LayoutResult& result);

// Writes FormatDrillingList's bytes to `path` through WriteFileReplacing: a failure leaves an earlier
// file as it was. Throws FileWriteError.
void WriteDrillingList(const std::string& path, const LayoutResult& result);

}  // namespace ruvo
