// Qt's own texts (the standard buttons, the file and print dialogs) in the user's language.
#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace ruvo::app {

// Installs Qt's translation for `locale` from Qt's translations folder when there is one (Debian's
// qt6-translations-l10n); English stays otherwise. True when one was installed.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

}  // namespace ruvo::app
