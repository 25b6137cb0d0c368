// The drawing of one baffle (built/baffle_plate.h) as a Sheet, so the DXF writer and the PDF painter
// draw it through the same walk as the tube sheet, on the same layers: its outline (with the sealing
// strips' notches) on SHELL, the holes on the layers of their kinds (tubes on TUBES-Pn by the tube
// sheet's passes), the next baffle's cut on BAFFLES, the centre lines, and its notes on TEXT.
#pragma once

#include <string>
#include <vector>

#include "built/baffle_plate.h"
#include "drawing/sheet.h"

namespace ruvo {

// The notes a drafter reads beside the baffle, one line each: the outer diameter (and that Ds was
// taken where the standard's table has none), the cut, that neighbouring baffles are cut on
// alternate sides, each kind of hole with its number and size, the notches, and which tube span the
// holes were sized for (and that it was assumed when no baffle spacing was given).
std::vector<std::string> BaffleNotes(const BafflePlate& plate);

// The sheet of `plate`, which must outlive it (the sheet views its circles). A hole the cut line
// crosses is drawn as its arc on the plate's side, on its kind's layer, among the shapes. The notes
// stand below the plate.
Sheet BaffleSheetOf(const BafflePlate& plate);

}  // namespace ruvo
