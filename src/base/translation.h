// The language of what the program says and draws. Chinese is the source language: its texts are the
// ones written in the code, byte for byte. English comes from translations/*.ts, the files Qt's
// lupdate keeps and lrelease compiles for the window; the core reads the same files as a table made
// at build time, so the command line and the file writers need no Qt.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a text for lupdate (scripts/update-translations) where it is written, without translating it:
// a constant translated where it is used.
#define RUVO_TEXT(context, source) (::ruvo::TranslatableText{context, source})

namespace ruvo {

enum class Language { kChinese, kEnglish };

// "zh" or "en" (a locale name such as "en_US.UTF-8" or "zh_CN" counts by its language part).
std::optional<Language> LanguageNamed(std::string_view name);
// The language a locale name asks for: English for any language but Chinese, Chinese for Chinese and
// for no locale at all ("", "C", "POSIX"), so an unset machine keeps the source texts.
Language LanguageOfLocale(std::string_view localeName);

// Chosen once at start-up, before any text is formed: the window from its setting or the locale,
// ruvo-cli from --lang. Chinese until then.
void SetLanguage(Language language);
Language CurrentLanguage();

// `source` (Chinese) of `context` in the current language. A text with no English translation stays
// Chinese, which the tests of the English edition catch.
const char* Translate(const char* context, const char* source);

// A text written in one place and translated where it is said.
struct TranslatableText {
  const char* context;
  const char* source;
  const char* text() const { return Translate(context, source); }
  operator const char*() const { return text(); }
};

// Joined to texts as the constant it replaces was.
inline std::string operator+(const TranslatableText& text, std::string_view after) {
  std::string joined(text.text());
  joined += after;
  return joined;
}
inline std::string operator+(std::string before, const TranslatableText& text) {
  before += text.text();
  return before;
}

inline bool operator==(const TranslatableText& text, std::string_view other) { return other == text.text(); }

// `pattern` with %1 to %9 replaced by the arguments (a translation may reorder them); "%%" is one %.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// The pattern in the current language, filled.
inline std::string FormatText(const TranslatableText& pattern, std::initializer_list<std::string_view> arguments) {
  return FormatText(std::string_view(pattern.text()), arguments);
}

}  // namespace ruvo
