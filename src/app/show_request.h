// Bringing the running window to the front from a second start: the first instance listens on a
// local socket in the single-instance lock's private folder; a second start that finds the lock
// taken sends one line to it and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <string>

namespace ruvo::app {

// The socket's path beside the lock file `lockPath` ("<folder>/VORN.lock" → "<folder>/VORN.show"),
// or empty when there is no lock path or the path is too long for a local socket.
std::string ShowSocketPath(const std::string& lockPath);

// Asks the instance listening at `socketPath` to show its window and, when `openPath` is not empty,
// to open that design file (an absolute path: the instance runs in another folder), waiting at most
// `timeoutMs` in all: for a first instance still starting to listen, and for the listener to take
// the request. Plain POSIX, usable before Qt starts. False when nobody took it in time (a stopped or
// hung instance).
bool RequestShow(const std::string& socketPath, int timeoutMs = 5000, const std::string& openPath = {});

// The first instance's side: emits showRequested() for every request, then openRequested() for one
// that names a file.
class ShowRequestServer : public QObject {
  Q_OBJECT

 public:
  explicit ShowRequestServer(QObject* parent = nullptr);

  // Listens at `socketPath`, replacing a socket file an ended instance left behind (only the lock's
  // holder calls this, so no other instance is listening there). False, with a reason, on failure.
  bool Listen(const QString& socketPath, QString* reason = nullptr);

 signals:
  void showRequested();
  void openRequested(const QString& path);

 private:
  void Accept();

  QLocalServer server_;
};

// Shows `window` on top and gives it the focus, restoring it if minimised.
void BringToFront(QWidget* window);

}  // namespace ruvo::app
