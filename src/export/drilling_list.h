// The drilling list of a layout: one CSV line per tube hole, in drilling order, with its pass.
#pragma once

#include <string>
#include <vector>

#include "engine/layout_result.h"
#include "export/drilling_order.h"

namespace ruvo {

// The CSV text: the header "no,x,y,row,col,pass", then one line per hole in the drilling order of
// `options.path`: its number from 1, its centre in mm from `options.origin` as the shortest
// fixed-notation text that reads back to the same double, its row from the top and its column from
// the left (1-based; they name the hole whichever the order) and its pass (compartment, 1-based).
// A U-tube layout adds the column "utube": the number of the hole's U-tube, shared by its two legs
// and counted in drilling order (UTubeNumbers). ASCII, every line ended by CR LF, as spreadsheets and
// RFC 4180 expect.
std::string FormatDrillingList(const LayoutResult& result, const DrillingListOptions& options = {});

// Writes FormatDrillingList's bytes to `path` through WriteFileReplacing: a failure leaves an earlier
// file as it was. Throws FileWriteError.
void WriteDrillingList(const std::string& path, const LayoutResult& result, const DrillingListOptions& options = {});

}  // namespace ruvo
