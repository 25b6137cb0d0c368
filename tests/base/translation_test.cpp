/*
 * Checks the translation layer. With Chinese, the language every test restores, Translate returns
 * the source text itself. With English, it looks the text up by context and falls back to the
 * source when either is unknown. It also maps locale and language names to a Language and fills
 * numbered %n placeholders.
 */
#include "base/translation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/messages.h"

namespace ruvo {
namespace {

// Restores the source language, which every other test expects.
struct LanguageGuard {
  explicit LanguageGuard(Language language) { SetLanguage(language); }
  // The guard always resets to Chinese, whatever language was set before it was made.
  ~LanguageGuard() { SetLanguage(Language::kChinese); }
};

TEST(Translation, ChineseIsTheSourceTextItself) {
  const char* source = "壳内径不能超过 4200 mm";
  EXPECT_EQ(Translate("Messages", source), source);  // the same pointer: not even a copy
  EXPECT_STREQ(messages::kShellTooLarge, source);
}

TEST(Translation, EnglishComesFromTheTableAndFallsBackToTheSource) {
  LanguageGuard english(Language::kEnglish);
  // The same constant now reads in English, so message constants follow whichever language is set
  // when they are read.
  EXPECT_STREQ(messages::kShellTooLarge, "The shell's inside diameter cannot exceed 4200 mm");
  EXPECT_STREQ(Translate("NoSuchContext", "壳内径不能超过 4200 mm"), "壳内径不能超过 4200 mm");
  EXPECT_STREQ(Translate("Messages", "没有这句话"), "没有这句话");
}

TEST(Translation, LanguageOfLocaleAndOfItsName) {
  struct Case {
    const char* locale;
    Language language;
  };
  // The empty name, C, POSIX and C.UTF-8 count as Chinese; other non-Chinese locales, with or
  // without an @modifier, give English.
  for (const Case& c : {Case{"", Language::kChinese}, Case{"C", Language::kChinese}, Case{"POSIX", Language::kChinese},
                        Case{"C.UTF-8", Language::kChinese}, Case{"zh_CN.UTF-8", Language::kChinese},
                        Case{"en_US.UTF-8", Language::kEnglish}, Case{"de_DE@euro", Language::kEnglish}}) {
    EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  }
  EXPECT_EQ(LanguageNamed("en"), Language::kEnglish);
  // A region suffix keeps the language, so zh_TW is Chinese, while an unknown name gives nullopt
  // rather than a default.
  EXPECT_EQ(LanguageNamed("zh_TW"), Language::kChinese);
  EXPECT_EQ(LanguageNamed("fr"), std::nullopt);
}

TEST(Translation, FormatTextPlacesArgumentsByNumber) {
  EXPECT_EQ(FormatText("没有编号为 %1 的管孔", {"12"}), "没有编号为 12 的管孔");
  EXPECT_EQ(FormatText("%2 of %1, 100%%", {"a", "b"}), "b of a, 100%");
  // A number with no argument and a lone % stay as written.
  EXPECT_EQ(FormatText("%3 at 5 %", {"a"}), "%3 at 5 %");
}

}  // namespace
}  // namespace ruvo
