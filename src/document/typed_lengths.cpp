// The length inputs typed in inches as millimetre texts.
#include "document/typed_lengths.h"

namespace ruvo {

RequestTexts InputsInMillimetres(const RequestTexts& typed, LengthUnit unit, char decimalSeparator) {
  if (unit == LengthUnit::Millimetre) return typed;
  RequestTexts mm = typed;
  for (std::string RequestTexts::*text : {&RequestTexts::Ds, &RequestTexts::d0, &RequestTexts::Pt, &RequestTexts::ss,
                                          &RequestTexts::bs, &RequestTexts::tubeLength, &RequestTexts::bendRadius}) {
    mm.*text = MillimetreText(typed.*text, unit, decimalSeparator);
  }
  return mm;
}

}  // namespace ruvo
