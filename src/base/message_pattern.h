// The messages of patterns with placeholders (%1, %2, ...): each message is one whole sentence, so a
// translation may put the values where its language wants them.
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ruvo {

// `pattern` with %1 ... %9 replaced by the values in order; a placeholder without a value stays as it is.
inline std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values.begin()[n];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

// A number of a message as its shortest text that reads back the same, whatever the locale: 4, 12.5.
inline std::string MessageNumber(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace ruvo
