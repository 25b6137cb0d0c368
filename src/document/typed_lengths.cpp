// The length inputs typed in inches as millimetre texts.
#include "document/typed_lengths.h"

#include "base/number_text.h"

namespace ruvo {
namespace {

constexpr std::string RequestTexts::*kLengthTexts[] = {&RequestTexts::Ds, &RequestTexts::d0, &RequestTexts::Pt,
                                                       &RequestTexts::ss, &RequestTexts::bs, &RequestTexts::tubeLength,
                                                       &RequestTexts::bendRadius};

}  // namespace

RequestTexts InputsInMillimetres(const RequestTexts& typed, LengthUnit unit, char decimalSeparator) {
  if (unit == LengthUnit::Millimetre) return typed;
  RequestTexts mm = typed;
  for (std::string RequestTexts::*text : kLengthTexts) mm.*text = MillimetreText(typed.*text, unit, decimalSeparator);
  return mm;
}

RequestTexts InputsInUnit(const RequestTexts& typed, LengthUnit from, LengthUnit to, char decimalSeparator) {
  if (from == to) return typed;
  if (to == LengthUnit::Millimetre) return InputsInMillimetres(typed, from, decimalSeparator);
  RequestTexts out = typed;
  for (std::string RequestTexts::*text : kLengthTexts) {
    try {
      const double mm = ParseNumber(typed.*text, decimalSeparator);
      out.*text = RoundedText(InUnit(mm, to), kInchDecimals, decimalSeparator);
    } catch (const ConversionError&) {
      // Not a number: blank, "[GB 151]" or a slip that the layout will refuse as typed.
    }
  }
  return out;
}

}  // namespace ruvo
