// Loading Qt's translations.
#include "app/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace ruvo::app {

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
  auto* translator = new QTranslator(&application);
  // qtbase_<language>_<territory>.qm, falling back through the locale's UI languages.
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

}  // namespace ruvo::app
