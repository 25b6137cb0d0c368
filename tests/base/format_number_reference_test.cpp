// FormatNumber's exact 128-bit digit path against a plain reference built on the library's 18-digit text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "base/number_text.h"

namespace ruvo {
namespace {

// The rule spelled out on text: 18 digits from the library, rounded half up at the 16th.
std::string Reference(long double v) {
  if (v == 0) return "0";
  std::string out;
  if (v < 0) out += '-', v = -v;
  char b[64];
  *std::to_chars(b, b + 63, v, std::chars_format::scientific, 17).ptr = '\0';
  char t[18];
  t[0] = b[0];
  for (int i = 1; i < 18; ++i) t[i] = b[i + 1];
  int exponent = std::atoi(b + 20);
  if (t[15] >= '5') {
    int i = 14;
    while (i >= 0 && t[i] == '9') t[i--] = '0';
    if (i >= 0) {
      ++t[i];
    } else {
      t[0] = '1';
      ++exponent;
    }
  }
  int count = 15;
  while (count > 1 && t[count - 1] == '0') --count;
  const int before = exponent + 1;
  if (before >= -3 && before <= 15) {
    if (before <= 0) {
      out += "0." + std::string(static_cast<size_t>(-before), '0') + std::string(t, static_cast<size_t>(count));
    } else if (count <= before) {
      out += std::string(t, static_cast<size_t>(count)) + std::string(static_cast<size_t>(before - count), '0');
    } else {
      out += std::string(t, static_cast<size_t>(before)) + '.' +
             std::string(t + before, static_cast<size_t>(count - before));
    }
  } else {
    out += t[0];
    if (count > 1) out += '.' + std::string(t + 1, static_cast<size_t>(count - 1));
    out += 'E' + std::to_string(exponent);
  }
  return out;
}

TEST(FormatNumber, AgreesWithTheTextReference) {
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> decade(-8, 22);
  int checked = 0;
  auto check = [&](long double v) {
    ++checked;
    ASSERT_EQ(FormatNumber(v, '.'), Reference(v)) << static_cast<double>(v);
  };
  for (int i = 0; i < 50000; ++i) {
    const long double v = std::pow(10.0L, decade(rng));
    check(v);
    check(-v / 7);
    check(static_cast<double>(v) * 3 / 7.0L);  // a script quotient
  }
  // Dyadic values: exact ties at the 18th digit and their neighbours.
  for (int i = 0; i < 50000; ++i) {
    const long double v = std::ldexp(static_cast<long double>(rng() >> (rng() % 40)), -static_cast<int>(rng() % 70));
    check(v);
    check(std::nextafter(v, 0.0L));
    check(std::nextafter(v, 1e30L));
  }
  for (long double v : {1e-300L, 4.9e-324L, 1e300L, 1e4000L, 0.01L, 0.0099999999999999999L, 1e18L,
                        9.2233720368547758e18L, 999999999999999999.5L}) {
    check(v);
  }
  EXPECT_EQ(checked, 300009);
}

}  // namespace
}  // namespace ruvo
