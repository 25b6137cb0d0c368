// ruvo: the tube-sheet layout window. One instance per user. The command line: --version, --help, or
// a design file to open (in the running window, when there is one).
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/design_file_controls.h"
#include "app/form_vorn.h"
#include "app/qt_user_prompts.h"
#include "app/show_request.h"
#include "app/single_instance_lock.h"
#include "app/window_language.h"
#include "base/out_of_memory.h"
#include "base/write_signals.h"
#include "ruvo_version.h"

namespace {

constexpr const char* kUsage =
    "usage: ruvo [FILE.ruvo | --version | --help]\n"
    "The tube-sheet layout window, opening the design file FILE.ruvo when given (in the window already\n"
    "running, if there is one); ruvo-cli lays out without it. See ruvo(1).\n";

// Qt's default platform on this system needs an X or Wayland display; without one it would abort.
bool DisplayMissing() {
  auto unset = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
  };
  return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
}

// The language the user chose in the window (~/.config/ruvo/ruvo.conf), else the locale's, for the core's
// texts and the window's; before any window or message is made.
void UseWindowLanguage(QApplication& application) {
  const QSettings settings(QStringLiteral("ruvo"), QStringLiteral("ruvo"));
  ruvo::app::UseLanguage(application, ruvo::app::WindowLanguage(settings, QLocale::system().name()));
}

// A running instance that does not take the request to show its window (stopped, hung): said on
// stderr and, on a screen, in a box, since a start from a menu has no terminal. Status 1.
int ReportUnanswered(char* programName) {
  std::cerr << "ruvo: Ruvo is already running but does not answer; its window cannot be brought to the front\n";
  char fallbackName[] = "ruvo";
  int qtArgc = 1;
  char* qtArgv[] = {programName != nullptr ? programName : fallbackName, nullptr};
  QApplication application(qtArgc, qtArgv);
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
    UseWindowLanguage(application);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ruvo::app::kApplicationTitle),
                    QCoreApplication::translate("Main",
                                                "Ruvo 已在运行，但没有应答，无法把它的窗口调到前面。\n"
                                                "请切换到已打开的 Ruvo 窗口，或结束那个进程后再启动。"),
                    QMessageBox::Ok);
    box.exec();
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's event loop lets no exception pass: a failed allocation anywhere ends the window with a
  // message and status 2 instead of an abort.
  ruvo::ExitOnOutOfMemory("ruvo");
  // Answered before the display and the lock are looked at, so they work anywhere.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << ruvo::VersionLine("ruvo");
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  // A design file to open: one argument that is not an option. Any other argument is ignored.
  std::string designPath;
  if (argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0') {
    std::error_code ignored;
    designPath = std::filesystem::absolute(argv[1], ignored).string();
  }
  if (DisplayMissing()) {
    std::cerr << "ruvo: no display (DISPLAY is not set); scripts/run shows how to use a virtual screen\n";
    return 1;
  }
  // A pipe whose reader has gone, or the file-size limit, fails the export with its message instead of
  // ending the window.
  ruvo::IgnoreWriteSignals();
  // The lock comes before Qt starts, so a second start ends without a word from Qt either.
  const ruvo::app::SingleInstanceLock lock("VORN", ruvo::app::LockPlace::FromEnvironment());
  using Outcome = ruvo::app::SingleInstanceLock::Outcome;
  // The running instance is asked to come to the front; this start then ends quietly, or says that
  // the running one does not answer.
  const std::string showSocket = ruvo::app::ShowSocketPath(lock.path());
  if (lock.outcome() == Outcome::AlreadyRunning) {
    if (ruvo::app::RequestShow(showSocket, 5000, designPath)) return 0;
    return ReportUnanswered(argc > 0 ? argv[0] : nullptr);
  }
  if (lock.outcome() == Outcome::Unavailable) {
    std::cerr << "ruvo: starting without the single-instance lock: " << lock.reason() << "\n";
  }

  // Qt sees the program's name only, so not even its own options are taken from the command line.
  char fallbackName[] = "ruvo";
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  QApplication application(qtArgc, qtArgv);
  // The window's application id: desktop shells match it to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ruvo.Ruvo"));
  UseWindowLanguage(application);
  QApplication::setFont(ruvo::app::TFormVORN::WindowFont());
  ruvo::app::TFormVORN FormVORN;
  ruvo::app::ShowRequestServer showRequests;
  if (lock.outcome() == Outcome::Acquired && !showSocket.empty()) {
    QString why;
    if (showRequests.Listen(QString::fromStdString(showSocket), &why)) {
      QObject::connect(&showRequests, &ruvo::app::ShowRequestServer::showRequested, &FormVORN,
                       [&FormVORN] { ruvo::app::BringToFront(&FormVORN); });
      QObject::connect(&showRequests, &ruvo::app::ShowRequestServer::openRequested, &FormVORN,
                       [&FormVORN](const QString& path) { FormVORN.designFile()->OpenFile(path); });
    } else {
      std::cerr << "ruvo: a second start cannot bring this window to the front: " << why.toStdString() << "\n";
    }
  }
  // The recent design files live in the user's settings (~/.config/ruvo/ruvo.conf).
  FormVORN.designFile()->recent().KeepIn(std::make_unique<QSettings>(QStringLiteral("ruvo"), QStringLiteral("ruvo")));
  FormVORN.languageChoice()->KeepIn(std::make_unique<QSettings>(QStringLiteral("ruvo"), QStringLiteral("ruvo")));
  FormVORN.show();
  // Once the window is on screen, so that a refusal of the file is shown over it.
  if (!designPath.empty()) {
    QTimer::singleShot(0, &FormVORN, [&FormVORN, designPath] {
      FormVORN.designFile()->OpenFile(QFile::decodeName(QByteArray::fromStdString(designPath)));
    });
  }
  return QApplication::exec();
}
