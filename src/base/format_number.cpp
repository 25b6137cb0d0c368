// Writing numbers: the legend, the standard-value boxes and every number of the script.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/number_text.h"

namespace ruvo {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kWrittenDigits = 18;

// The decimal digits of |value| (nonzero, finite) with at most 15 significant digits, and the number
// of digits before the decimal point. The value is written with 18 digits first and that text is
// rounded half up at the 16th digit. The two roundings are deliberate: a value whose 18-digit text
// ends in ...4999 past the 15th digit keeps its lower neighbour, and script bytes depend on that.
struct Digits {
  char text[kWrittenDigits + 2];
  int count = 0;           // significant digits kept, trailing zeros removed
  int beforePoint = 0;     // 0 for values below 1, negative when zeros follow the point
};

Digits DecimalDigits(long double magnitude) {
  Digits d;
  if (magnitude < 1e15L && magnitude == std::floor(magnitude)) {
    // A whole number below 10^15 has at most 15 digits: exact, nothing to round.
    char reversed[20];
    int n = 0;
    for (auto whole = static_cast<std::uint64_t>(magnitude); whole != 0; whole /= 10) {
      reversed[n++] = static_cast<char>('0' + whole % 10);
    }
    for (int i = 0; i < n; ++i) d.text[i] = reversed[n - 1 - i];
    d.count = n;
    d.beforePoint = n;
  } else {
    // to_chars, not printf: the C library's printf follows the process locale (the window sets it
    // from the user's), and a two-byte decimal point would shift every digit read below.
    char buffer[48];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude,
                                   std::chars_format::scientific, kWrittenDigits - 1).ptr;
    *end = '\0';
    // buffer: "d.ddddddddddddddddde[+-]XX"
    d.text[0] = buffer[0];
    for (int i = 1; i < kWrittenDigits; ++i) d.text[i] = buffer[i + 1];
    int exponent = std::atoi(buffer + kWrittenDigits + 2);
    d.count = kSignificantDigits;
    if (d.text[kSignificantDigits] >= '5') {
      int i = kSignificantDigits - 1;
      while (i >= 0 && d.text[i] == '9') d.text[i--] = '0';
      if (i >= 0) {
        ++d.text[i];
      } else {
        d.text[0] = '1';
        ++exponent;
      }
    }
    d.beforePoint = exponent + 1;
  }
  while (d.count > 1 && d.text[d.count - 1] == '0') --d.count;
  return d;
}

void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  if (exponent < 0) out += '-';
  char reversed[8];
  int n = 0;
  unsigned magnitude = static_cast<unsigned>(std::abs(exponent));
  do {
    reversed[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (n > 0) out += reversed[--n];
}

}  // namespace

void AppendNumber(std::string& out, long double value, char decimalSeparator) {
  if (std::isnan(value)) {
    out += "NAN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  if (value < 0) out += '-';
  const Digits d = DecimalDigits(std::fabs(value));
  const int e = d.beforePoint;
  if (e >= -3 && e <= kSignificantDigits) {
    if (e <= 0) {
      out += '0';
      out += decimalSeparator;
      out.append(static_cast<size_t>(-e), '0');
      out.append(d.text, static_cast<size_t>(d.count));
    } else if (d.count <= e) {
      out.append(d.text, static_cast<size_t>(d.count));
      out.append(static_cast<size_t>(e - d.count), '0');
    } else {
      out.append(d.text, static_cast<size_t>(e));
      out += decimalSeparator;
      out.append(d.text + e, static_cast<size_t>(d.count - e));
    }
  } else {
    out += d.text[0];
    if (d.count > 1) {
      out += decimalSeparator;
      out.append(d.text + 1, static_cast<size_t>(d.count - 1));
    }
    AppendExponent(out, e - 1);
  }
}

std::string FormatNumber(long double value, char decimalSeparator) {
  std::string text;
  AppendNumber(text, value, decimalSeparator);
  return text;
}

}  // namespace ruvo
