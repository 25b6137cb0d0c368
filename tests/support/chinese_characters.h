// Finding a Chinese character in a text: the test of every English output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo::test {

// Whether `code` is a CJK character: ideographs (and their extension A), CJK punctuation, full-width forms.
inline bool IsCjk(std::uint32_t code) {
  return (code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// The first line of UTF-8 `text` that holds a CJK character, empty when none does.
inline std::string FirstLineWithCjk(std::string_view text) {
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') lineStart = i + 1;
    // Every CJK character of the ranges above is three bytes long: 1110xxxx 10xxxxxx 10xxxxxx.
    if ((byte & 0xF0) == 0xE0 && i + 2 < text.size()) {
      const std::uint32_t code = (std::uint32_t{byte} & 0x0F) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6 |
                                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      if (IsCjk(code)) {
        const size_t lineEnd = text.find('\n', i);
        return std::string(text.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart));
      }
    }
    i += byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
  }
  return std::string();
}

}  // namespace ruvo::test
