// Conversions between the texts of the window's boxes and numbers, and back for the legend and the script.
#pragma once

#include "base/user_error.h"
#include <string>
#include <string_view>

namespace ruvo {

// A text that is not a number. what() is the message shown to the user, without a full stop.
class ConversionError : public UserError {
 public:
  using UserError::UserError;
};

// The decimal point of the user's LC_NUMERIC locale: '.' or ',' ('.' when it is neither).
char LocaleDecimalSeparator();

// Reads a number as typed into a box: blanks (code 32) around it are skipped; inside, an optional
// sign, digits with at most one `decimalSeparator`, an optional exponent. Tabs, thousands separators,
// "nan", "inf" and hex are refused, and so is a value beyond the range of double.
// Throws ConversionError "'<text>' is not a valid floating point value" with the untrimmed text.
double ParseNumber(std::string_view text, char decimalSeparator);

// Reads a whole number (the pass code): leading blanks, an optional sign, decimal digits, within int.
// Throws ConversionError "'<text>' is not a valid integer value".
int ParseInteger(std::string_view text);

// Writes a number with at most 15 significant digits: the value is first written with 18 digits and
// that text is rounded at the 16th, half up. Fixed notation when the number of digits before the point
// lies in -3..15, else scientific ("1E-5", "1.5E20"); no trailing zeros; "0", "INF", "-INF", "NAN".
std::string FormatNumber(long double value, char decimalSeparator);

// The same, appended to `out` without a temporary string (the script writer's path).
void AppendNumber(std::string& out, long double value, char decimalSeparator);

}  // namespace ruvo
