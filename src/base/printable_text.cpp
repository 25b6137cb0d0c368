// Control characters escaped for messages.
#include "base/printable_text.h"

namespace ruvo {

// Works byte by byte, so UTF-8 sequences pass through unchanged, because each of their bytes is
// 128 or above.
std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) {
      printable += "\\u00";
      printable += kHex[code >> 4];
      printable += kHex[code & 15];
    } else {
      printable += c;
    }
  }
  return printable;
}

}  // namespace ruvo
