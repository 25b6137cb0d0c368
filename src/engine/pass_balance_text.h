// Tubes per pass as the user reads them, in the CLI's summary and the window's pass block.
#pragma once

#include <string>

#include "engine/compartments.h"

namespace ruvo {

// A common target for the largest deviation of a pass from the mean, percent.
inline constexpr double kBalanceTarget = 5;

// "71 / 71 / 75 / 75 / 71 / 71": the counts in compartment order.
std::string PassTubesText(const PassBalance& balance);

// What the plates of `balance` lack, for the summary in the current language; empty when every plate
// keeps bs in its lane:
// "隔板:2 处布管未留通道,未画出" and / or "4 处通道窄于 2bs,隔板居中".
std::string PlateLaneText(const PassBalance& balance);

// "2.8%": the deviation to one decimal, with `decimalSeparator`.
std::string DeviationText(double deviationPercent, char decimalSeparator);

}  // namespace ruvo
