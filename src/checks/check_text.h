// Numbers in the checks' messages: fixed notation, at most three decimals, the layout's separator.
#pragma once

#include <string>

namespace ruvo::checks {

// `value` rounded to three decimals without trailing zeros, e.g. 1.548, 32, -0.5.
std::string MessageNumber(double value, char decimalSeparator);

}  // namespace ruvo::checks
