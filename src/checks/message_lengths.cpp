// Lengths of the checks' messages in millimetres or inches, independent of the C locale.
#include "checks/message_lengths.h"

#include <cmath>

#include "checks/check_text.h"

namespace ruvo::checks {

std::string MessageLengths::Number(double mm) const {
  if (unit == LengthUnit::Millimetre || !std::isfinite(mm)) return MessageNumber(mm, decimalSeparator);
  return RoundedText(InUnit(mm, unit), kInchDecimals, decimalSeparator);
}

std::string MessageLengths::operator()(double mm) const {
  std::string text = Number(mm);
  text += ' ';
  text += UnitName(unit);
  return text;
}

std::string MessageLengths::Area(double squareMillimetres) const {
  std::string text;
  if (unit == LengthUnit::Millimetre || !std::isfinite(squareMillimetres)) {
    text = MessageNumber(squareMillimetres, decimalSeparator);
  } else {
    // Divided by 25.4² at once, in extended precision, as InUnit divides a length.
    text = RoundedText(squareMillimetres / (kMillimetresPerInch * kMillimetresPerInch), kInchDecimals, decimalSeparator);
  }
  text += ' ';
  text += UnitName(unit);
  text += "²";
  return text;
}

}  // namespace ruvo::checks
