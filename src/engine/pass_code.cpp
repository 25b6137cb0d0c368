// Pass codes: reading them from the pass text and what each one implies for the first row.
#include "engine/pass_code.h"

#include <string>

#include "base/number_text.h"
#include "engine/arrangement.h"

namespace ruvo {

PassCode PassCodeFromText(std::string_view passText) {
  // The first 10 characters, counted as UTF-8 code points, so a typed Chinese text is cut whole.
  std::string rest;
  int characters = 0;
  for (size_t i = 0; i < passText.size(); ++i) {
    const auto byte = static_cast<unsigned char>(passText[i]);
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter && ++characters > 10) break;
    if (passText[i] != '-') rest += passText[i];
  }
  return ParseInteger(rest);
}

int PassCount(PassCode code) { return code <= 20 ? code : code / 10; }

bool AllowsCentredRow(PassCode code) {
  const ArrangementInfo* info = FindArrangement(code);
  return info != nullptr && info->centredRowAllowed;
}

bool AllowsColumnShift(PassCode code) {
  const ArrangementInfo* info = FindArrangement(code);
  return info == nullptr || info->verticalPlate == VerticalPlate::None;
}

bool HasHorizontalAxisPlate(PassCode code) {
  const ArrangementInfo* info = FindArrangement(code);
  return info != nullptr && info->horizontalAxisPlate;
}

}  // namespace ruvo
