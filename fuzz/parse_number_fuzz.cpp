// Fuzz target: any bytes read as a number with '.' or ',' as separator give a number or the
// conversion error, and every number read comes back from its written text to 15 significant digits.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, double value, const std::string& written) {
  std::fprintf(stderr, "%s: text '%.*s' value %.17g written '%s'\n", what, static_cast<int>(text.size()),
               text.data(), value, written.c_str());
  std::abort();
}

// Half a unit in the 15th significant digit of `value`, the most the written text may be off by,
// widened a little for the 18-digit intermediate, plus one spacing of doubles for the reading.
double RoundTripTolerance(double value) {
  const double magnitude = std::fabs(value);
  const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
  return 0.5 * unit * 1.001 + (std::nextafter(magnitude, HUGE_VAL) - magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator: ',' for a comma, anything else for a point.
  const char separator = data[0] == ',' ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  double value = 0;
  try {
    value = ruvo::ParseNumber(text, separator);
  } catch (const ruvo::ConversionError& e) {
    // what() is a C string: a text with a NUL byte shows up to it.
    std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
    expected.resize(expected.find('\0') == std::string::npos ? expected.size() : expected.find('\0'));
    if (e.what() != expected) Fail("wrong conversion message", text, 0, e.what());
    return 0;
  }
  if (!std::isfinite(value)) Fail("a number read is not finite", text, value, "");

  const std::string written = ruvo::FormatNumber(value, separator);
  double again = 0;
  try {
    again = ruvo::ParseNumber(written, separator);
  } catch (const ruvo::ConversionError&) {
    // Within half a unit of the 15th digit of the largest double, the written text rounds up past
    // the range of double, and reading it refuses it as any too-large number is refused.
    if (std::fabs(value) >= 1.797693134862315e308) return 0;
    Fail("the written text is not read back", text, value, written);
  }
  if (value == 0 ? again != 0 : std::fabs(again - value) > RoundTripTolerance(value)) {
    Fail("the written text reads back as another value", text, value, written);
  }
  if (ruvo::FormatNumber(again, separator) != written) {
    Fail("writing the value read back changes the text", text, value, written);
  }
  return 0;
}
