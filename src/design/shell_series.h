// The shell diameters of a table or a search, as texts typed into the shell box would be.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::design {

inline constexpr std::size_t kMaxSeriesLength = 100000;

// from, from + step, ... up to `to` (a last value within 1e-9 of a step past `to` is kept), each
// written with FormatNumber and `decimalSeparator`. Throws UserError when step is not positive, `to`
// lies below `from`, or the series would have more than kMaxSeriesLength values.
std::vector<std::string> ShellRange(double from, double to, double step, char decimalSeparator);

// The items of a list as typed: separated by blanks, line breaks, ';' and, unless it is the decimal
// separator, ','. Empty items are skipped.
std::vector<std::string> SplitList(std::string_view list, char decimalSeparator);

}  // namespace ruvo::design
