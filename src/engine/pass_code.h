// The tube-pass arrangement as a number: the pass text of the window without its hyphens.
#pragma once

#include <string_view>

namespace ruvo {

// 1, 2, 4, 6, 8, 10, 12, 22, 42, 43, 62, 63 and 82 are the arrangements offered; any other value is
// laid out with no partition plate and no lane.
using PassCode = int;

// The code of a pass text: its first 10 characters, every "-" removed, read as a whole number.
// Throws ConversionError "'<rest>' is not a valid integer value".
PassCode PassCodeFromText(std::string_view passText);

// Number of passes: the code itself up to 20, the code divided by 10 above.
int PassCount(PassCode code);

// Whether a tube row may lie on the horizontal axis (the window's axis choice applies).
bool AllowsCentredRow(PassCode code);

// Whether the columns may be shifted off the vertical axis: everywhere but where a partition plate
// runs on it (there the lane keeps the first tube of a row beside the plate).
bool AllowsColumnShift(PassCode code);

// Whether a partition plate lies on the horizontal axis (the first row then starts above its lane).
bool HasHorizontalAxisPlate(PassCode code);

}  // namespace ruvo
