// The lazily made QGuiApplication of a process without a window.
#include "picture/gui_application.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace ruvo::picture {

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "ruvo";
  static char* argv[] = {name, nullptr};
  // Starting without a display says so on stderr (no XDG_RUNTIME_DIR, ...): noise for a command
  // that only writes files, so those messages are dropped while the application starts.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
  qInstallMessageHandler(previous);
}

}  // namespace ruvo::picture
