// Small pieces of JSON text for ruvo-cli's outputs.
#pragma once

#include <string>
#include <vector>

namespace ruvo::cli {

// The shortest text that reads back as `value`; null when it is not finite.
std::string JsonNumber(double value);
// `text` in quotes, with '"', '\' and control characters escaped.
std::string JsonString(const std::string& text);
// [a, b, ...]
std::string JsonIntArray(const std::vector<int>& values);
std::string JsonNumberArray(const std::vector<double>& values);

}  // namespace ruvo::cli
