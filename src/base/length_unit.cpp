// Millimetres and inches: names, exact conversion of typed texts, and rounded texts for display.
#include "base/length_unit.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace ruvo {
namespace {

// Beyond this a typed exponent means a length no double holds, and the reader refuses the text anyway.
constexpr long long kExponentBound = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a typed number by the grammar ParseNumber reads: sign, digits with at most one
// separator, an optional exponent. Empty digits: not a number of that grammar.
struct DecimalParts {
  bool negative = false;
  std::string digits;       // every mantissa digit, the point removed
  int fractionDigits = 0;   // how many of them stood after the point
  std::string exponent;     // as typed, sign included; empty when none was typed
  bool exponentTyped = false;
};

std::optional<DecimalParts> PartsOf(std::string_view text, char separator) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  DecimalParts parts;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
  bool pointSeen = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      parts.digits += text[i];
      if (pointSeen) ++parts.fractionDigits;
    } else if (text[i] == separator && !pointSeen) {
      pointSeen = true;
    } else {
      break;
    }
  }
  if (parts.digits.empty()) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    parts.exponentTyped = true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.exponent += text[i++];
    const size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) parts.exponent += text[i];
    if (i == first) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return parts;
}

// `digits` (decimal, most significant first) times a small whole number.
std::string TimesSmall(const std::string& digits, unsigned factor) {
  std::vector<char> reversed;
  unsigned carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const unsigned product = static_cast<unsigned>(*it - '0') * factor + carry;
    reversed.push_back(static_cast<char>('0' + product % 10));
    carry = product / 10;
  }
  for (; carry > 0; carry /= 10) reversed.push_back(static_cast<char>('0' + carry % 10));
  return std::string(reversed.rbegin(), reversed.rend());
}

// Trailing zeros of a fixed text's fraction and a point left alone removed.
void TrimFraction(std::string& text, char separator) {
  const size_t point = text.find(separator);
  if (point == std::string::npos) return;
  size_t end = text.size();
  while (end > point + 1 && text[end - 1] == '0') --end;
  if (end == point + 1) --end;
  text.erase(end);
}

}  // namespace

const char* UnitName(LengthUnit unit) { return unit == LengthUnit::Inch ? "in" : "mm"; }

std::optional<LengthUnit> LengthUnitNamed(std::string_view name) {
  if (name == "mm") return LengthUnit::Millimetre;
  if (name == "in") return LengthUnit::Inch;
  return std::nullopt;
}

std::string MillimetreText(std::string_view typed, LengthUnit unit, char decimalSeparator) {
  if (unit == LengthUnit::Millimetre) return std::string(typed);
  const std::optional<DecimalParts> parts = PartsOf(typed, decimalSeparator);
  if (!parts) return std::string(typed);
  // value = digits · 10^(exponent - fraction); in mm: digits · 254 · 10^(exponent - fraction - 1).
  std::string product = TimesSmall(parts->digits, 254);
  std::string out = parts->negative ? "-" : "";
  if (parts->exponentTyped) {
    // Kept as an exponent, whose digits may be many: "1e1" -> "254E0", short whatever the exponent.
    long long exponent = 0;
    const char* first = parts->exponent.data() + (parts->exponent[0] == '+' ? 1 : 0);
    const char* last = parts->exponent.data() + parts->exponent.size();
    const auto [end, error] = std::from_chars(first, last, exponent);
    // An exponent beyond long long is beyond every double too: the reader refuses it as typed.
    if (error != std::errc{} || end != last || exponent > kExponentBound || exponent < -kExponentBound) {
      return std::string(typed);
    }
    out += product;
    out += 'E';
    out += std::to_string(exponent - parts->fractionDigits - 1);
    return out;
  }
  const size_t fraction = static_cast<size_t>(parts->fractionDigits) + 1;
  if (product.size() <= fraction) product.insert(0, fraction - product.size() + 1, '0');
  product.insert(product.size() - fraction, 1, decimalSeparator);
  const size_t firstKept = product.find_first_not_of('0');
  if (firstKept != std::string::npos && product[firstKept] != decimalSeparator) product.erase(0, firstKept);
  else if (firstKept != std::string::npos) product.erase(0, firstKept - 1);  // keep one zero before the point
  TrimFraction(product, decimalSeparator);
  out += product;
  return out;
}

long double InUnit(long double mm, LengthUnit unit) {
  return unit == LengthUnit::Inch ? mm / kMillimetresPerInch : mm;
}

std::string RoundedText(long double value, int decimals, char decimalSeparator) {
  char buffer[128];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return "?";
  std::string text(buffer, end);
  if (decimalSeparator != '.') {
    if (const size_t point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
  }
  TrimFraction(text, decimalSeparator);
  if (text == "-0") text = "0";
  return text;
}

}  // namespace ruvo
