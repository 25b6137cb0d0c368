// Shortest fixed-notation numbers, independent of the locale.
#include "export/shortest_number.h"

#include <charconv>
#include <string_view>

namespace ruvo {

void AppendShortest(std::string& out, double value) {
  if (value == 0) value = 0;  // -0 reads back equal to 0; "-0" in a drilling list only confuses
  // Fixed notation of a double needs at most 17 significant digits plus 308 zeros, sign and point.
  char buffer[330];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error == std::errc{}) out.append(buffer, end);
}

void AppendMicrometres(std::string& out, double value) {
  char buffer[330];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  if (error != std::errc{}) return;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out += text == "-0.000" ? std::string_view("0.000") : text;
}

std::string ShortestText(double value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}

}  // namespace ruvo
