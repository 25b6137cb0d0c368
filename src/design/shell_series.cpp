// Building lists of shell diameters.
#include "design/shell_series.h"

#include <cmath>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "engine/request_inputs.h"

namespace ruvo::design {

std::vector<std::string> ShellRange(double from, double to, double step, char decimalSeparator) {
  // The negated comparisons also catch NaN, which fails every comparison, so a NaN step or bound
  // is refused here rather than reaching floor.
  if (!(step > 0) || !std::isfinite(step)) throw UserError(messages::kSeriesStepNotPositive);
  if (!(to >= from)) throw UserError(messages::kSeriesReversed);
  // Each value is from + i * step, not a running sum, so a long series does not drift.
  const double steps = std::floor((to - from) / step + 1e-9);
  // steps counts intervals, so the series holds steps + 1 values, at most kMaxSeriesLength; e.g.
  // 100 to 200 by 0.5 gives steps 200 and so 201 values.
  if (!(steps < static_cast<double>(kMaxSeriesLength))) {
    throw UserError(messages::kSeriesTooLong);
  }
  std::vector<std::string> texts;
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    texts.push_back(FormatNumber(from + i * step, decimalSeparator));
  }
  return texts;
}

std::vector<std::string> SplitList(std::string_view list, char decimalSeparator) {
  std::vector<std::string> items;
  std::string item;
  for (const char c : list) {
    // With ',' as the decimal separator, "25,4;30" splits into "25,4" and "30"; with '.' it splits
    // into "25", "4" and "30".
    const bool separates = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' ||
                           (c == ',' && decimalSeparator != ',');
    if (!separates) {
      item += c;
    } else if (!item.empty()) {
      items.push_back(std::move(item));
      item.clear();
    }
  }
  if (!item.empty()) items.push_back(std::move(item));
  return items;
}

}  // namespace ruvo::design
