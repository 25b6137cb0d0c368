// Numbers in the checks' messages: fixed notation, at most three decimals, the layout's separator.
#pragma once

#include <string>
#include <vector>

#include "checks/check.h"
#include "checks/message_lengths.h"

namespace ruvo::checks {

// `value` rounded to three decimals without trailing zeros, e.g. 1.548, 32, -0.5.
std::string MessageNumber(double value, char decimalSeparator);

// A check's worst value as a line of the window shows it: a length with its unit, a count alone, "-"
// with nothing measured.
std::string WorstText(const CheckResult& check, const MessageLengths& lengths);

// One short line per failed check, "<title> (<count>)", for the drawings' data table.
std::vector<std::string> FailedCheckLines(const std::vector<CheckResult>& results);

}  // namespace ruvo::checks
