// Message numbers, independent of the C locale.
#include "checks/check_text.h"

#include <charconv>
#include <cmath>

#include "checks/layout_checks.h"

namespace ruvo::checks {

std::string MessageNumber(double value, char decimalSeparator) {
  // NaN or an infinity is shown as "-".
  if (!std::isfinite(value)) return "-";
  char buffer[64];
  // Fixed notation with three decimals, so 1.5 becomes "1.500" before trimming.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative value such as -0.0001 rounds to "-0", which is shown as "0".
  if (text == "-0") text = "0";
  // The separator is swapped only after trimming, because trimming looks for '.'.
  for (char& c : text) c = c == '.' ? decimalSeparator : c;
  return text;
}

std::string WorstText(const CheckResult& check, const MessageLengths& lengths) {
  if (!check.worst) return "-";
  return check.worstIsLength ? lengths(*check.worst) : MessageNumber(*check.worst, lengths.decimalSeparator);
}

std::vector<std::string> FailedCheckLines(const std::vector<CheckResult>& results) {
  std::vector<std::string> lines;
  for (const CheckResult& check : results) {
    // Passed checks add no line.
    if (!check.passed) lines.push_back(std::string(CheckTitle(check.id)) + " (" + std::to_string(check.count) + ")");
  }
  return lines;
}

}  // namespace ruvo::checks
