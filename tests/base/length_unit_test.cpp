// Lengths typed in inches become the millimetre texts of the same length exactly, and back for display.
#include "base/length_unit.h"

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace ruvo {
namespace {

struct TypedInches {
  const char* inches;
  char separator;
  const char* millimetres;
};

TEST(LengthUnit, InchTextsBecomeTheExactMillimetreTexts) {
  const TypedInches cases[] = {
      {"0.75", '.', "19.05"},          {"0.9375", '.', "23.8125"}, {"23.25", '.', "590.55"},
      {"1", '.', "25.4"},              {" 1.25 ", '.', "31.75"},   {"0,625", ',', "15,875"},
      {"-0.5", '.', "-12.7"},          {"+.5", '.', "12.7"},       {"0.001", '.', "0.0254"},
      {"0", '.', "0"},                 {"100", '.', "2540"},       {"1e1", '.', "254E0"},
      {"2.5E-3", '.', "6350E-5"},       {"[GB 151]", '.', "[GB 151]"}, {"", '.', ""},
      {"abc", '.', "abc"},             {"1.2.3", '.', "1.2.3"},    {"1e", '.', "1e"},
  };
  for (const TypedInches& c : cases) {
    EXPECT_EQ(MillimetreText(c.inches, LengthUnit::Inch, c.separator), c.millimetres) << c.inches;
  }
  EXPECT_EQ(MillimetreText("0.75", LengthUnit::Millimetre, '.'), "0.75");
}

// The round trip a user sees: typed in inches, laid out in millimetres, shown in inches as typed.
TEST(LengthUnit, TypedInchesShowAsTyped) {
  const char* typed[] = {"0.75", "0.9375", "23.25", "0.625", "1.5", "0.065", "48", "0.0001"};
  for (const char* inches : typed) {
    const double mm = ParseNumber(MillimetreText(inches, LengthUnit::Inch, '.'), '.');
    EXPECT_EQ(RoundedText(InUnit(mm, LengthUnit::Inch), kInchDecimals, '.'), inches);
    EXPECT_EQ(LengthText(mm, LengthUnit::Inch, [](double) { return std::string("unused"); }), inches);
  }
  // Each inch text is the millimetre text's layout to the bit: 0.75 in reads as the double of 19.05.
  EXPECT_EQ(ParseNumber(MillimetreText("0.75", LengthUnit::Inch, '.'), '.'), 19.05);
  EXPECT_EQ(ParseNumber(MillimetreText("1e1", LengthUnit::Inch, '.'), '.'), 254.0);
}

TEST(LengthUnit, NamesAndRoundedTexts) {
  EXPECT_EQ(LengthUnitNamed("in"), LengthUnit::Inch);
  EXPECT_EQ(LengthUnitNamed("mm"), LengthUnit::Millimetre);
  EXPECT_EQ(LengthUnitNamed("inch"), std::nullopt);
  EXPECT_STREQ(UnitName(LengthUnit::Inch), "in");
  EXPECT_EQ(RoundedText(0.93749L, 3, '.'), "0.937");
  EXPECT_EQ(RoundedText(-0.00001L, 4, '.'), "0");
  EXPECT_EQ(RoundedText(12.5L, 4, ','), "12,5");
  EXPECT_EQ(LengthText(19.05, LengthUnit::Millimetre, [](double) { return std::string("19.05 mm"); }), "19.05 mm");
}

}  // namespace
}  // namespace ruvo
