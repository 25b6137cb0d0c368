// JSON pieces.
#include "cli/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ruvo::cli {

std::string JsonNumber(double value) {
  // JSON has no NaN or infinity, so these are written as null.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  // to_chars without a precision writes the shortest text that reads back as the same double, and
  // 32 characters are enough for any double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // A quote or backslash is written with a backslash in front of it.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// The integers are comma-separated, and an empty vector gives "[]".
std::string JsonIntArray(const std::vector<int>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(values[i]);
  }
  return out + ']';
}

std::string JsonNumberArray(const std::vector<double>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += JsonNumber(values[i]);
  }
  return out + ']';
}

}  // namespace ruvo::cli
