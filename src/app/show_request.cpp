// The show request between a second start and the running instance.
#include "app/show_request.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QWidget>
#include <cerrno>
#include <cstring>

namespace ruvo::app {
namespace {

// One line: "show", or "open " and the file's path in hexadecimal (a path may hold any byte but NUL).
constexpr char kShowRequest[] = "show";
constexpr char kOpenRequest[] = "open ";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kSocketSuffix = ".show";

// Waits for `events` on `fd` within `timeoutMs`.
bool Await(int fd, short events, int timeoutMs) {
  pollfd entry{fd, events, 0};
  int ready = 0;
  do {
    ready = poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready == 1 && (entry.revents & events) != 0;
}

}  // namespace

std::string ShowSocketPath(const std::string& lockPath) {
  const std::string suffix = kLockSuffix;
  if (lockPath.size() <= suffix.size() || lockPath.compare(lockPath.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return {};
  }
  std::string path = lockPath.substr(0, lockPath.size() - suffix.size()) + kSocketSuffix;
  if (path.size() >= sizeof(sockaddr_un::sun_path)) return {};
  return path;
}

namespace {

std::string RequestLine(const std::string& openPath) {
  if (openPath.empty()) return std::string(kShowRequest) + "\n";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string line = kOpenRequest;
  for (const char byte : openPath) {
    line += kDigits[static_cast<unsigned char>(byte) >> 4];
    line += kDigits[static_cast<unsigned char>(byte) & 15];
  }
  return line + "\n";
}

}  // namespace

bool RequestShow(const std::string& socketPath, int timeoutMs, const std::string& openPath) {
  const std::string request = RequestLine(openPath);
  if (socketPath.empty() || socketPath.size() >= sizeof(sockaddr_un::sun_path)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  bool sent = false;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
      (errno == EINPROGRESS && Await(fd, POLLOUT, timeoutMs))) {
    // MSG_NOSIGNAL: a listener that has just gone must not end this process with SIGPIPE.
    // A request of a few kilobytes at most fits the socket's buffer in one piece.
    sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
  }
  if (sent) {
    // The listener closes its end once it has read the request.
    char reply = 0;
    shutdown(fd, SHUT_WR);
    sent = Await(fd, POLLIN | POLLHUP, timeoutMs) && read(fd, &reply, 1) >= 0;
  }
  close(fd);
  return sent;
}

ShowRequestServer::ShowRequestServer(QObject* parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &ShowRequestServer::Accept);
}

bool ShowRequestServer::Listen(const QString& socketPath, QString* reason) {
  QLocalServer::removeServer(socketPath);
  if (server_.listen(socketPath)) return true;
  if (reason != nullptr) *reason = server_.errorString();
  return false;
}

void ShowRequestServer::Accept() {
  while (QLocalSocket* client = server_.nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
      if (!client->canReadLine()) return;
      const QByteArray line = client->readLine().trimmed();
      client->disconnectFromServer();
      if (line == kShowRequest) {
        emit showRequested();
      } else if (line.startsWith(kOpenRequest)) {
        const QByteArray hex = line.mid(int(sizeof kOpenRequest) - 1);
        const QByteArray path = QByteArray::fromHex(hex);
        // A line that is not all hexadecimal digits (or decodes to nothing) is not a request.
        if (path.isEmpty() || path.toHex() != hex.toLower() || path.contains('\0')) return;
        emit showRequested();
        emit openRequested(QFile::decodeName(path));
      }
    });
  }
}

void BringToFront(QWidget* window) {
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace ruvo::app
