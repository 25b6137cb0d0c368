// The second start's show request: the socket path beside the lock, the request reaching the
// listener, a socket file left by an ended instance, nobody listening, and the window coming back.
#include "app/show_request.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <future>

using ruvo::app::RequestShow;
using ruvo::app::ShowRequestServer;
using ruvo::app::ShowSocketPath;

namespace {

// A socket file with nobody listening, as a killed instance leaves it.
void LeaveDeadSocket(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()) + 1);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) qFatal("bind failed");
  close(fd);
}

// A socket that listens but is never served, as an instance stopped with SIGSTOP: the system accepts
// the connection for it, and nobody reads.
int ListenUnserved(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()) + 1);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    qFatal("listen failed");
  }
  return fd;
}

// Sends the request from another thread, as a second process would, while this one serves it.
bool RequestServed(const QString& path, QSignalSpy& spy) {
  auto request = std::async(std::launch::async, [path] { return RequestShow(path.toStdString(), 5000); });
  const bool seen = spy.wait(5000);
  return request.get() && seen;
}

}  // namespace

class ShowRequestTest : public QObject {
  Q_OBJECT

 private slots:
  void socketPathBesideTheLock_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("socket");
    QTest::newRow("runtime folder") << "/run/user/1000/VORN.lock" << "/run/user/1000/VORN.show";
    QTest::newRow("private temp folder") << "/tmp/ruvo-0/VORN.lock" << "/tmp/ruvo-0/VORN.show";
    QTest::newRow("no lock") << "" << "";
    QTest::newRow("not a lock file") << "/tmp/VORN" << "";
    QTest::newRow("too long for a socket") << "/" + QString(120, QLatin1Char('d')) + "/VORN.lock" << "";
  }
  void socketPathBesideTheLock() {
    QFETCH(QString, lock);
    QFETCH(QString, socket);
    QCOMPARE(QString::fromStdString(ShowSocketPath(lock.toStdString())), socket);
  }

  void requestReachesTheListener() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VORN.show"));
    ShowRequestServer server;
    QVERIFY(server.Listen(path));
    QSignalSpy spy(&server, &ShowRequestServer::showRequested);
    QVERIFY(RequestServed(path, spy));
    QVERIFY(RequestServed(path, spy));
    QCOMPARE(spy.count(), 2);
  }

  // A second start with a design file: the window comes to the front and opens it, whatever bytes the
  // path holds.
  void requestCarriesTheFileToOpen() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VORN.show"));
    ShowRequestServer server;
    QVERIFY(server.Listen(path));
    QSignalSpy shown(&server, &ShowRequestServer::showRequested);
    QSignalSpy opened(&server, &ShowRequestServer::openRequested);
    const std::string file = "/home/u/设计 a\nb.ruvo";
    auto request = std::async(std::launch::async, [&] { return RequestShow(path.toStdString(), 5000, file); });
    QVERIFY(opened.wait(5000));
    QVERIFY(request.get());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(opened.value(0).value(0).toString(), QString::fromUtf8("/home/u/设计 a\nb.ruvo"));
  }

  // A socket file left behind by an ended instance: the next listener takes its place.
  void leftoverSocketIsReplaced() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VORN.show"));
    LeaveDeadSocket(path);
    QVERIFY(!RequestShow(path.toStdString(), 500));
    ShowRequestServer server;
    QString why;
    QVERIFY2(server.Listen(path, &why), qPrintable(why));
    QSignalSpy spy(&server, &ShowRequestServer::showRequested);
    QVERIFY(RequestServed(path, spy));
  }

  void nobodyListening() {
    QTemporaryDir folder;
    QVERIFY(!RequestShow(folder.filePath(QStringLiteral("none.show")).toStdString(), 500));
    QVERIFY(!RequestShow(std::string(), 500));
  }

  // A stopped instance: the request is accepted by the system but never taken.
  void stoppedListenerDoesNotAnswer() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VORN.show"));
    const int fd = ListenUnserved(path);
    QVERIFY(!RequestShow(path.toStdString(), 300));
    close(fd);
  }

  // A first instance still starting: the request waits for it to listen.
  void requestWaitsForAStartingInstance() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VORN.show"));
    LeaveDeadSocket(path);
    auto request = std::async(std::launch::async, [path] { return RequestShow(path.toStdString(), 20000); });
    QTest::qWait(200);
    ShowRequestServer server;
    QSignalSpy spy(&server, &ShowRequestServer::showRequested);
    QVERIFY(server.Listen(path));
    QVERIFY(spy.wait(20000));
    QVERIFY(request.get());
  }

  void windowComesBack() {
    QWidget window;
    window.showMinimized();
    QVERIFY(QTest::qWaitForWindowExposed(&window) || window.isVisible());
    ruvo::app::BringToFront(&window);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
  }
};

QTEST_MAIN(ShowRequestTest)
#include "show_request_test.moc"
