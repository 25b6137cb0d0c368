// Pass codes: reading them from the pass text and what each one implies for the first row.
#include "engine/pass_code.h"

#include <string>

#include "base/number_text.h"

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
  return code == 1 || code == 6 || code == 22 || code == 43 || code == 82;
}

bool HasHorizontalAxisPlate(PassCode code) {
  switch (code) {
    case 2: case 4: case 8: case 10: case 12: case 42: case 62: case 63: return true;
    default: return false;
  }
}

}  // namespace ruvo
