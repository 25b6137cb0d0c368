// Reading numbers and whole numbers from the texts of the boxes.
#include "base/number_text.h"

#include "base/messages.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace ruvo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectFloat(std::string_view text) {
  throw ConversionError("'" + std::string(text) + messages::kNotAFloatSuffix);
}

// strtod in the "C" locale, so the user's locale can never change what a text means.
double StrtodC(const char* text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text, nullptr, cLocale);
}

}  // namespace

double ParseNumber(std::string_view text, char decimalSeparator) {
  std::string_view body = text;
  while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
  while (!body.empty() && body.back() == ' ') body.remove_suffix(1);

  // Check the grammar and build a plain "C" text at the same time.
  std::string plain;
  plain.reserve(body.size());
  size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain += body[i++];
  int mantissaDigits = 0;
  bool separatorSeen = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (IsDigit(c)) {
      plain += c;
      ++mantissaDigits;
    } else if (c == decimalSeparator && !separatorSeen) {
      plain += '.';
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) RejectFloat(text);
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain += body[i++];
    int exponentDigits = 0;
    for (; i < body.size() && IsDigit(body[i]); ++i, ++exponentDigits) plain += body[i];
    if (exponentDigits == 0) RejectFloat(text);
  }
  if (i != body.size()) RejectFloat(text);

  const double value = StrtodC(plain.c_str());
  // Overflow is refused; an underflow to a subnormal or zero is still a number.
  if (std::isinf(value)) RejectFloat(text);
  return value;
}

int ParseInteger(std::string_view text) {
  std::string_view body = text;
  while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
  const char* first = body.data();
  const char* last = body.data() + body.size();
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc{} || end != last) {
    throw ConversionError("'" + std::string(text) + messages::kNotAnIntegerSuffix);
  }
  return value;
}

}  // namespace ruvo
