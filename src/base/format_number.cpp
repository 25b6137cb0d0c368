// Writing numbers: the legend, the standard-value boxes and every number of the script.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/number_text.h"

namespace ruvo {
namespace {

constexpr int kSignificantDigits = 15;

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// GCC and clang's 128-bit integer, spelled so that -Wpedantic accepts it.
__extension__ typedef unsigned __int128 Uint128;

// A positive value written with 18 significant digits: digits * 10^(exponent - 17), where
// 10^17 <= digits < 10^18.
struct Decimal18 {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// 18 digits rounded to nearest, ties to even, by exact integer arithmetic: the 64-bit significand
// times 10^k fits in 128 bits for k <= 19, which covers every value from about 0.01 up to 2^63, the
// whole range of lengths and coordinates. False outside it.
bool ExactDecimal18(long double magnitude, Decimal18& out) {
  // The x87 format: a 64-bit significand with an explicit leading bit, then 15 bits of biased
  // exponent and the sign. magnitude = significand * 2^(biased - 16383 - 63).
  static_assert(sizeof(long double) >= 10);
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &magnitude, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + 8, sizeof signAndExponent);
  const int biased = signAndExponent & 0x7FFF;
  if (biased == 0 || (significand >> 63) == 0) return false;  // subnormal: leave it to the library
  const int binaryExponent = biased - 16383 + 1;  // magnitude = 0.significand * 2^binaryExponent
  const int shift = 64 - binaryExponent;          // magnitude = significand / 2^shift
  if (shift <= 0 || shift >= 128) return false;
  // floor(log10(2^(be - 1))), possibly one too low; the loop settles it.
  int exponent = ((binaryExponent - 1) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 17 - exponent;
    if (k < 0 || k > 19) return false;
    const Uint128 scaled = static_cast<Uint128>(significand) * kPow10[k];
    Uint128 whole = scaled >> shift;
    if (whole < kPow10[17]) {
      --exponent;
      continue;
    }
    if (whole >= kPow10[18]) {
      ++exponent;
      continue;
    }
    const Uint128 rest = scaled - (whole << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (whole == kPow10[18]) {
      whole = kPow10[17];
      ++exponent;
    }
    out = {static_cast<std::uint64_t>(whole), exponent};
    return true;
  }
  return false;
}

// The same through the library, for the values outside the exact range. to_chars, not printf: printf
// follows the process locale (the window sets it from the user's), and a two-byte decimal point
// would shift the digits read below.
Decimal18 LibraryDecimal18(long double magnitude) {
  char buffer[48];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude,
                                 std::chars_format::scientific, 17).ptr;
  *end = '\0';
  // buffer: "d.ddddddddddddddddde[+-]XX"
  Decimal18 decimal;
  decimal.digits = static_cast<std::uint64_t>(buffer[0] - '0');
  for (int i = 2; i < 19; ++i) decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
  decimal.exponent = std::atoi(buffer + 20);
  return decimal;
}

// The decimal digits of |value| (nonzero, finite) with at most 15 significant digits, and the number
// of digits before the decimal point. The value is written with 18 digits first and those are
// rounded half up at the 16th digit. The two roundings are deliberate: a value whose 18-digit text
// ends in ...4999 past the 15th digit keeps its lower neighbour, and script bytes depend on that.
struct Digits {
  char text[kSignificantDigits];
  int count = 0;        // significant digits kept, trailing zeros removed
  int beforePoint = 0;  // 0 for values below 1, negative when zeros follow the point
};

Digits DecimalDigits(long double magnitude) {
  Decimal18 written;
  if (!ExactDecimal18(magnitude, written)) written = LibraryDecimal18(magnitude);
  std::uint64_t kept = written.digits / 1000;
  int exponent = written.exponent;
  if ((written.digits / 100) % 10 >= 5 && ++kept == kPow10[kSignificantDigits]) {
    kept = kPow10[kSignificantDigits - 1];
    ++exponent;
  }
  Digits d;
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    d.text[i] = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  d.count = kSignificantDigits;
  while (d.count > 1 && d.text[d.count - 1] == '0') --d.count;
  d.beforePoint = exponent + 1;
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
