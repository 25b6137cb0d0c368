// The unit lengths are typed and shown in: millimetres or inches. Everything inside the program is in
// millimetres; a length typed in inches becomes millimetres where it is read, and a length is written
// in inches only where it is shown or written out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

enum class LengthUnit { Millimetre, Inch };

// Exactly, by definition (1959). Not exact as a binary number: values typed in inches are converted as
// decimal texts (MillimetreText), never multiplied by this.
inline constexpr long double kMillimetresPerInch = 25.4L;

// A value a data file gives in inches (TEMA's tables), in mm: the inches times the double nearest 25.4.
inline constexpr double MillimetresOfInches(double inches) { return inches * static_cast<double>(kMillimetresPerInch); }

// Inch values in drawings, legends and tables are rounded to 0.0001 in (2.5 µm, the drilling list's
// grain in millimetres) and written without trailing zeros, so that 0.9375 in (15/16) shows as typed.
inline constexpr int kInchDecimals = 4;

// "mm" or "in": the command line's and the design file's names, and the label beside a box.
const char* UnitName(LengthUnit unit);
// The unit of a name UnitName gives; none for any other text.
std::optional<LengthUnit> LengthUnitNamed(std::string_view name);

// A length typed in `unit` as the millimetre text that means the same length exactly: the decimal
// digits times 25.4, the point moved ("0.75" in -> "19.05", "23.25" -> "590.55", "1e1" -> "254E0"),
// with `decimalSeparator` as typed. So a layout of inch texts equals the layout of the millimetre texts
// to the last bit. A text that is not a number (blank, "[GB 151]", a typing slip) is returned as
// typed, for the reader to take as its default or to refuse quoting it; millimetres are returned as typed.
std::string MillimetreText(std::string_view typed, LengthUnit unit, char decimalSeparator);

// A length of `mm` millimetres in `unit`, in extended precision: for output only.
long double InUnit(long double mm, LengthUnit unit);

// `value` rounded to `decimals` places (halves away from zero, as a drafter rounds) in fixed notation
// without trailing zeros or a trailing point; "0" for a value that rounds to zero.
std::string RoundedText(long double value, int decimals, char decimalSeparator);

// A length for a drawing or a table: in millimetres `millimetreText(mm)` as that output always wrote
// it; in inches the value to kInchDecimals ("0.75", "23.25").
template <typename MillimetreFormat>
std::string LengthText(double mm, LengthUnit unit, MillimetreFormat millimetreText) {
  if (unit == LengthUnit::Millimetre) return millimetreText(mm);
  return RoundedText(InUnit(mm, unit), kInchDecimals, '.');
}

}  // namespace ruvo
