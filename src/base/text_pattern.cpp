// Filling in a text pattern's values.
#include "base/text_pattern.h"

namespace ruvo {

// Fills in one pass, left to right, so a value containing "%2" is never expanded again.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Only one digit counts: "%12" is %1 followed by a literal 2, and "%0" stays as written.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
      // With two values, "%3" fails here and both its characters are copied below.
      if (n < values.size()) {
        text.append(values.begin()[n]);
        ++i;
        continue;
      }
    }
    text.push_back(pattern[i]);
  }
  return text;
}

}  // namespace ruvo
