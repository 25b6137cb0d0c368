// Texts of the pass balance.
#include "engine/pass_balance_text.h"

#include "base/number_text.h"
#include "base/rounding.h"

namespace ruvo {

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
    text += std::to_string(balance.platesWithoutLane) + " 处布管未留通道,未画出";
  }
  if (balance.narrowPlates > 0) {
    if (!text.empty()) text += ";";
    text += std::to_string(balance.narrowPlates) + " 处通道窄于 2bs,隔板居中";
  }
  return text.empty() ? text : "隔板:" + text;
}

std::string DeviationText(double deviationPercent, char decimalSeparator) {
  const long double tenths = RoundHalfEven(static_cast<long double>(deviationPercent) * 10);
  return FormatNumber(tenths / 10, decimalSeparator) + "%";
}

}  // namespace ruvo
