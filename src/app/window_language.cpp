// The window's language and its choice.
#include "app/window_language.h"

#include <QActionGroup>
#include <QMenu>
#include <QTranslator>

#include "app/added_controls.h"
#include "app/qt_translations.h"

namespace ruvo::app {
namespace {

// Every language other than English is written as "zh", so only the two codes RememberedLanguage
// recognises are ever stored.
const char* Code(Language language) { return language == Language::kEnglish ? "en" : "zh"; }

// What a choice says, in the language chosen: the Chinese one is never translated.
constexpr const char* kAppliesNextStart[] = {
    "界面语言将在下次启动 Ruvo 时改为中文。",
    QT_TRANSLATE_NOOP("WindowLanguage", "界面语言将在下次启动 Ruvo 时改为英文。"),
};

}  // namespace

// An empty or unrecognised stored value gives nothing, which lets WindowLanguage fall back to the
// locale.
std::optional<Language> RememberedLanguage(const QSettings& settings) {
  const QString code = settings.value(QLatin1String(kLanguageKey)).toString();
  if (code == QLatin1String("zh")) return Language::kChinese;
  if (code == QLatin1String("en")) return Language::kEnglish;
  return std::nullopt;
}

// The sync call writes the choice out at once rather than when QSettings next writes on its own.
void RememberLanguage(QSettings& settings, Language language) {
  settings.setValue(QLatin1String(kLanguageKey), QLatin1String(Code(language)));
  settings.sync();
}

// LanguageOfLocale is evaluated even when a language is remembered, because value_or takes its
// argument by value.
Language WindowLanguage(const QSettings& settings, const QString& localeName) {
  return RememberedLanguage(settings).value_or(LanguageOfLocale(localeName.toStdString()));
}

// SetLanguage comes first so the core's texts follow `language` whichever branch runs.
void UseLanguage(QCoreApplication& application, Language language) {
  SetLanguage(language);
  if (language == Language::kChinese) {
    InstallQtTranslations(application);
    return;
  }
  // The translator is parented to the application so it lives as long as the application does. If
  // it fails to load or install, it is deleted and the window keeps its Chinese source texts.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLatin1String(kEnglishTranslation)) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
  }
}

// A local translator that is never installed, so the running language is left as it is. A failed
// load or an empty entry gives `source` itself.
QString TranslatedInto(Language language, const char* context, const char* source) {
  if (language == Language::kChinese) return QString::fromUtf8(source);
  QTranslator english;
  if (!english.load(QLatin1String(kEnglishTranslation))) return QString::fromUtf8(source);
  const QString text = english.translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

LanguageChoice::LanguageChoice(QWidget* window, Language running, std::function<void(const QString&)> tell)
    : QObject(window), chosen_(running), tell_(std::move(tell)) {
  button_ = new QPushButton(QCoreApplication::translate("WindowLanguage", "语言…"), window);
  button_->setObjectName(QStringLiteral("btLanguage"));
  button_->setGeometry(AddedControlRect("btLanguage"));
  button_->setToolTip(QCoreApplication::translate("WindowLanguage", "界面语言：中文或英文（下次启动时生效）"));
  // Out of the keyboard order, which stays that of the described window.
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setAutoDefault(false);
  auto* menu = new QMenu(window);
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  // The group makes the two checkable actions exclusive: checking one unchecks the other.
  auto* group = new QActionGroup(menu);
  // Each language named in its own words, whichever the window shows.
  chinese_ = menu->addAction(QString::fromUtf8("中文"));
  english_ = menu->addAction(QStringLiteral("English"));
  chinese_->setObjectName(QStringLiteral("zh"));
  english_->setObjectName(QStringLiteral("en"));
  for (QAction* action : {chinese_, english_}) {
    action->setCheckable(true);
    group->addAction(action);
  }
  connect(chinese_, &QAction::triggered, this, [this] { Choose(Language::kChinese); });
  connect(english_, &QAction::triggered, this, [this] { Choose(Language::kEnglish); });
  button_->setMenu(menu);
  button_->show();
  ShowChosen();
}

void LanguageChoice::KeepIn(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  // A remembered choice replaces `running` in the menu, e.g. English checked while the window
  // still runs in Chinese.
  if (const std::optional<Language> remembered = RememberedLanguage(*settings_)) chosen_ = *remembered;
  ShowChosen();
}

// The choice is saved even when it is unchanged, but the message is shown only when it differs
// from the one checked. English picks entry 1 of kAppliesNextStart, translated into English.
void LanguageChoice::Choose(Language language) {
  const bool changed = language != chosen_;
  chosen_ = language;
  ShowChosen();
  if (settings_ != nullptr) RememberLanguage(*settings_, language);
  if (changed) {
    tell_(TranslatedInto(language, "WindowLanguage", kAppliesNextStart[language == Language::kEnglish ? 1 : 0]));
  }
}

void LanguageChoice::ShowChosen() {
  chinese_->setChecked(chosen_ == Language::kChinese);
  english_->setChecked(chosen_ == Language::kEnglish);
}

}  // namespace ruvo::app
