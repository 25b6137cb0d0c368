// Texts of the pass balance.
#include "engine/pass_balance_text.h"

#include "base/number_text.h"
#include "base/rounding.h"
#include "engine/summary_texts.h"

namespace ruvo {

// Joins the counts with " / " between them only, so one pass gives "71" and an empty balance gives
// an empty text.
std::string PassTubesText(const PassBalance& balance) {
  std::string text;
  for (size_t i = 0; i < balance.tubes.size(); ++i) {
    if (i > 0) text += " / ";
    text += std::to_string(balance.tubes[i]);
  }
  return text;
}

std::string PlateLaneText(const PassBalance& balance) {
  std::string text;
  if (balance.platesWithoutLane > 0) {
    text += FormatText(summary_texts::kPlatesWithoutLane, {std::to_string(balance.platesWithoutLane)});
  }
  if (balance.narrowPlates > 0) {
    // The ";" appears only when both counts are present, matching the joined %1 that kPlateLanes
    // takes.
    if (!text.empty()) text += ";";
    text += FormatText(summary_texts::kNarrowLanes, {std::to_string(balance.narrowPlates)});
  }
  // Only a non-empty text gets the "隔板" wrapper, so a balance with no lacking plate stays empty.
  return text.empty() ? text : FormatText(summary_texts::kPlateLanes, {text});
}

std::string DeviationText(double deviationPercent, char decimalSeparator) {
  // Rounds to tenths half-to-even, e.g. 2.75 gives 27.5, then 28, printed as "2.8%".
  const long double tenths = RoundHalfEven(static_cast<long double>(deviationPercent) * 10);
  return FormatNumber(tenths / 10, decimalSeparator) + "%";
}

}  // namespace ruvo
