// ruvo-cli's standard error less the failed design checks it prints after the summary, which a
// layout that breaks a check reports as a matter of course.
#pragma once

#include <string>

namespace ruvo::test {

inline constexpr const char* kFailedCheckPrefix = "校核未通过 ";

inline std::string WithoutCheckNotes(const std::string& err) {
  std::string kept;
  size_t from = 0;
  while (from < err.size()) {
    const size_t end = err.find('\n', from);
    const size_t next = end == std::string::npos ? err.size() : end + 1;
    if (err.compare(from, std::char_traits<char>::length(kFailedCheckPrefix), kFailedCheckPrefix) != 0) {
      kept.append(err, from, next - from);
    }
    from = next;
  }
  return kept;
}

}  // namespace ruvo::test
