// The window's language: the user's choice, remembered in the settings, else the system locale's
// (Chinese for a Chinese locale and for none at all, English for any other). Chosen once at start-up:
// a new choice applies at the next start.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "base/translation.h"

namespace ruvo::app {

// The settings key ("zh" or "en") and the embedded translation of every text into English.
inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kEnglishTranslation = ":/translations/ruvo_en.qm";

// The language remembered in `settings`; nothing when none (or an unknown one) is.
std::optional<Language> RememberedLanguage(const QSettings& settings);
void RememberLanguage(QSettings& settings, Language language);
// The remembered language, else the one of `localeName` (QLocale::system().name()).
Language WindowLanguage(const QSettings& settings, const QString& localeName);

// Says and draws everything in `language` from now on: the core's texts and, for English, the
// window's through the embedded translation. Qt's own texts (standard buttons, the file dialog) in
// the locale's language in Chinese, as before; English as Qt writes them in English.
void UseLanguage(QCoreApplication& application, Language language);

// `source` of `context` in `language`, whatever the program runs in: what a choice of language says
// in the language chosen.
QString TranslatedInto(Language language, const char* context, const char* source);

// "语言…" in the free space of the right panel: a menu of 中文 and English, each named in its own
// language, the chosen one checked. A choice is remembered in the settings it is kept in and said, in
// the language chosen, to apply at the next start.
class LanguageChoice : public QObject {
  Q_OBJECT

 public:
  // `running`: the language the window shows; `tell` shows a message to the user.
  LanguageChoice(QWidget* window, Language running, std::function<void(const QString&)> tell);

  // Remembers every choice in `settings` (the program's own in main.cpp; a scratch file in tests);
  // without it a choice is kept for the window's lifetime only.
  void KeepIn(std::unique_ptr<QSettings> settings);
  // The language checked in the menu: the last choice, else the one running.
  Language chosen() const { return chosen_; }
  QPushButton* button() const { return button_; }
  // As if the user picked `language` from the menu.
  void Choose(Language language);

 private:
  void ShowChosen();

  QPushButton* button_;
  QAction* chinese_;
  QAction* english_;
  Language chosen_;
  std::function<void(const QString&)> tell_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace ruvo::app
