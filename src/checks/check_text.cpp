// Message numbers, independent of the C locale.
#include "checks/check_text.h"

#include <charconv>
#include <cmath>

namespace ruvo::checks {

std::string MessageNumber(double value, char decimalSeparator) {
  if (!std::isfinite(value)) return "-";
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  for (char& c : text) c = c == '.' ? decimalSeparator : c;
  return text;
}

}  // namespace ruvo::checks
