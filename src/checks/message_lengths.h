// The lengths of the checks' messages in the unit the user reads them in (millimetres or inches).
#pragma once

#include <string>

#include "base/length_unit.h"

namespace ruvo::checks {

// How the checks write a length for the user: in the unit the lengths are typed and shown in (--units,
// the window's 单位), with the layout's decimal separator. In millimetres as the messages always wrote
// them (MessageNumber, the unit "mm"); in inches converted exactly from the millimetres and rounded
// only here, to kInchDecimals, the unit "in".
struct MessageLengths {
  LengthUnit unit = LengthUnit::Millimetre;
  char decimalSeparator = '.';

  // `mm` in the unit, the number alone: "32", "1.26"; "-" for a value that is not finite.
  std::string Number(double mm) const;
  // The number and its unit: "32 mm", "1.26 in".
  std::string operator()(double mm) const;
  // An area of `squareMillimetres` and its unit: "7853.982 mm²", "12.1737 in²".
  std::string Area(double squareMillimetres) const;
};

}  // namespace ruvo::checks
