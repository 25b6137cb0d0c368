// Reading and writing number texts: the accepted grammar, the exact messages, the 15-digit format.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/rounding.h"
#include "engine/pass_code.h"

namespace ruvo {
namespace {

// One accepted text, the separator it is read with, and the double it must give. EXPECT_EQ
// compares exactly, so each expected value must be the double nearest the text, as with 0.1.
struct ParseCase {
  const char* text;
  char separator;
  double expected;
};

TEST(ParseNumber, AcceptsSignsBlanksSeparatorAndExponent) {
  // Blanks around the text are trimmed, and a digit on one side of the separator is enough (".5",
  // "5."). An exponent too small for a double gives 0, while "1e400" below is refused.
  const ParseCase cases[] = {
      {"800", '.', 800},      {" 800 ", '.', 800},   {"2.5e1", '.', 25},   {"+25", '.', 25},
      {"12,5", ',', 12.5},    {"12.5", '.', 12.5},   {".5", '.', 0.5},     {"5.", '.', 5},
      {"-2.25E-1", '.', -0.225}, {"1e-400", '.', 0}, {"0.1", '.', 0.1},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseNumber(c.text, c.separator), c.expected) << '"' << c.text << '"';
  }
  // -0 equals 0 under EXPECT_EQ, so signbit is what shows that the minus is kept.
  EXPECT_TRUE(std::signbit(ParseNumber("-0", '.')));
}

TEST(ParseNumber, RejectsWithTheUntrimmedTextInTheMessage) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"", '.'},      {" ", '.'},     {"800 mm", '.'}, {"1,000", '.'}, {"\t800", '.'}, {"nan", '.'},
      {"inf", '.'},   {"0x10", '.'},  {"1e400", '.'},  {"1e", '.'},    {"e5", '.'},    {"--1", '.'},
      {"1.2.3", '.'}, {"12.5", ','},  {"+", '.'},      {".", '.'},     {"1e+", '.'},   {"abc", '.'},
  };
  // Each text must throw ConversionError; ADD_FAILURE records an accepted text and the loop goes
  // on. A tab is refused though spaces are trimmed, and "12.5" is refused when the separator is a
  // comma.
  for (const auto& c : cases) {
    try {
      ParseNumber(c.text, c.separator);
      ADD_FAILURE() << "accepted \"" << c.text << '"';
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(c.text) + "' is not a valid floating point value");
    }
  }
}

TEST(ParseInteger, ReadsPassCodesAndRejectsTheRest) {
  EXPECT_EQ(PassCodeFromText("1"), 1);
  EXPECT_EQ(PassCodeFromText("10"), 10);
  EXPECT_EQ(PassCodeFromText("2-2"), 22);
  EXPECT_EQ(PassCodeFromText("4-3"), 43);
  EXPECT_EQ(PassCodeFromText("8-2"), 82);
  EXPECT_EQ(PassCodeFromText("12345678901"), 1234567890);  // only the first 10 characters count
  // The message quotes the text after its hyphens are dropped ("4-x" shows as '4x'). 9999999999 is
  // over the int maximum of 2147483647 and is refused.
  const struct {
    const char* text;
    const char* message;
  } rejected[] = {
      {"abc", "'abc' is not a valid integer value"},
      {"", "'' is not a valid integer value"},
      {"4-x", "'4x' is not a valid integer value"},
      {"9999999999", "'9999999999' is not a valid integer value"},  // beyond int
  };
  // ParseInteger takes leading blanks and one sign, but two signs throw.
  EXPECT_THROW(ParseInteger("+-5"), ConversionError);
  EXPECT_EQ(ParseInteger("  +7"), 7);
  for (const auto& c : rejected) {
    try {
      PassCodeFromText(c.text);
      ADD_FAILURE() << "accepted \"" << c.text << '"';
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The cases show up to 15 significant digits with trailing zeros dropped. Notation is fixed from
// 1E-4 up to below 1E15 and uses E outside that range, with no plus or leading zeros in the
// exponent, and -0 shows as 0.
TEST(FormatNumber, FifteenSignificantDigitsFixedOrScientific) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {12.5, "12.5"},
      {400, "400"},
      {1.0 / 3, "0.333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {1.5e20, "1.5E20"},
      {-2.25, "-2.25"},
      {30.0 / 4, "7.5"},
      {15, "15"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.05, "0.05"},
      {0.1, "0.1"},
      {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {123456789012345.6, "123456789012346"},
      {9.9999999999999999e-5L, "0.0001"},  // rounding carries into a new leading digit
      {1.23456789012345e-7, "1.23456789012345E-7"},
      {-1e100, "-1E100"},
      // The 18-digit text is rounded half up at its 16th digit.
      {1.0000000000000050L, "1.00000000000001"},
      {1.0000000000000049L, "1"},
      {1.0000000000000049999L, "1.00000000000001"},  // ...49999 is ...500 at 18 digits
      {HUGE_VALL, "INF"},
      {-HUGE_VALL, "-INF"},
      {NAN, "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, '.'), c.text) << static_cast<double>(c.value);
}

TEST(FormatNumber, UsesTheGivenSeparatorAndRoundTrips) {
  EXPECT_EQ(FormatNumber(12.5, ','), "12,5");
  EXPECT_EQ(FormatNumber(1.5e-20, ','), "1,5E-20");
  EXPECT_EQ(ParseNumber(FormatNumber(12.5, ','), ','), 12.5);
}

TEST(FormatNumber, IgnoresTheProcessLocale) {
  // The window runs with the user's locale set process-wide; a two-byte decimal point (ps_AF) or a
  // comma there must not leak into the digits.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  int tried = 0;
  for (const char* name : {"ps_AF.UTF-8", "de_DE.UTF-8"}) {
    // setlocale returns null for a locale that is not installed, and that locale is skipped; tried
    // counts the ones actually set.
    if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
    ++tried;
    EXPECT_EQ(FormatNumber(12.25L, '.'), "12.25") << name;
    EXPECT_EQ(FormatNumber(1.0L / 3, '.'), "0.333333333333333") << name;
    EXPECT_EQ(ParseNumber("12.25", '.'), 12.25) << name;
  }
  // The locale is restored before GTEST_SKIP, which returns from the test, so later tests never
  // run under ps_AF or de_DE. saved is a std::string because setlocale may overwrite the string it
  // returned.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (tried == 0) GTEST_SKIP() << "no locale with another decimal point installed";
}

// Exact halves go to the even integer: 377.5 to 378 but 382.5 to 382, and -2.5 to -2 but -3.5 to
// -4.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(377.5L), 378);
  EXPECT_EQ(RoundHalfEven(382.5L), 382);
  EXPECT_EQ(RoundHalfEven(378.5L), 378);
  EXPECT_EQ(RoundHalfEven(-2.5L), -2);
  EXPECT_EQ(RoundHalfEven(-3.5L), -4);
}

}  // namespace
}  // namespace ruvo
