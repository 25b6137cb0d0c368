// The translation of the program's texts.
#include "base/translation.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/translation_table.h"

namespace ruvo {
namespace {

// Set once at start-up and only read after, from any thread.
std::atomic<Language> currentLanguage{Language::kChinese};

// Orders entries as the table is sorted, by context and then source, each compared as bytes by
// strcmp; Translate's lower_bound relies on this matching kEnglish's order.
bool Before(const translation_table::Entry& entry, const char* context, const char* source) {
  const int byContext = std::strcmp(entry.context, context);
  return byContext < 0 || (byContext == 0 && std::strcmp(entry.source, source) < 0);
}

// "en" of "en_US.UTF-8", "de" of "de_DE@euro".
std::string_view LanguagePart(std::string_view localeName) {
  // Cuts at the first separator; a name without one, such as "zh", is kept whole, and "en-GB"
  // counts as "en".
  return localeName.substr(0, localeName.find_first_of("_.@-"));
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  const std::string_view language = LanguagePart(name);
  if (language == "zh") return Language::kChinese;
  if (language == "en") return Language::kEnglish;
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view localeName) {
  const std::string_view language = LanguagePart(localeName);
  // So "de_DE" gives English, while "zh_TW" gives Chinese.
  if (language.empty() || language == "C" || language == "POSIX" || language == "zh") return Language::kChinese;
  return Language::kEnglish;
}

void SetLanguage(Language language) { currentLanguage.store(language, std::memory_order_relaxed); }

Language CurrentLanguage() { return currentLanguage.load(std::memory_order_relaxed); }

const char* Translate(const char* context, const char* source) {
  // Chinese is the source language, so no lookup is needed.
  if (CurrentLanguage() == Language::kChinese) return source;
  const auto* begin = translation_table::kEnglish;
  const auto* end = begin + translation_table::kEnglishCount;
  // Binary search; the int passed is a dummy the comparator ignores.
  const auto* found = std::lower_bound(begin, end, 0, [&](const translation_table::Entry& entry, int) {
    return Before(entry, context, source);
  });
  // lower_bound only finds the first entry not ordered before the pair, so both strings must match
  // exactly; otherwise the Chinese source is returned.
  if (found != end && std::strcmp(found->context, context) == 0 && std::strcmp(found->source, source) == 0) {
    return found->translation;
  }
  return source;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size() + 16 * arguments.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        text += '%';
        ++i;
        continue;
      }
      // A digit beyond the arguments, such as "%3" with two, or "%0", falls through: the % is
      // copied and the digit on the next pass.
      const auto number = static_cast<std::size_t>(next - '0');
      if (next >= '1' && next <= '9' && number <= arguments.size()) {
        text += *(arguments.begin() + (number - 1));
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace ruvo
