// Shortest fixed-notation numbers, independent of the locale.
#include "export/shortest_number.h"

#include <charconv>

namespace ruvo {

void AppendShortest(std::string& out, double value) {
  if (value == 0) value = 0;  // -0 reads back equal to 0; "-0" in a drilling list only confuses
  // Fixed notation of a double needs at most 17 significant digits plus 308 zeros, sign and point.
  char buffer[330];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error == std::errc{}) out.append(buffer, end);
}

}  // namespace ruvo
