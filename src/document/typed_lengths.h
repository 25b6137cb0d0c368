// The inputs typed in a unit of length, as the millimetres the layout reads: the one conversion the
// window, ruvo-cli and a design file's reader share.
#pragma once

#include "base/length_unit.h"
#include "engine/request_inputs.h"

namespace ruvo {

// The texts of the length inputs (Ds, d0, Pt, ss, bs, tube length, bend radius) as their exact
// millimetre texts (MillimetreText); the head type, pass code, choices and the partition offset (a
// fraction of the limit radius, no length) as they are. In mm, `typed` itself.
RequestTexts InputsInMillimetres(const RequestTexts& typed, LengthUnit unit, char decimalSeparator);

// The same inputs typed in `to` instead of `from`, for a change of the unit: inches to millimetres
// exactly, millimetres to inches rounded to kInchDecimals (at most 1.3 µm off). A text that is no
// number (blank, "[GB 151]") stays as it is.
RequestTexts InputsInUnit(const RequestTexts& typed, LengthUnit from, LengthUnit to, char decimalSeparator);

}  // namespace ruvo
