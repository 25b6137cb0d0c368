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
#include <algorithm>
#include <cerrno>
#include <chrono>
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

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, at least 0.
int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A socket connected (or connecting) to `address`; -1 when nobody listens there yet. A first instance
// that has just taken the lock listens only once its window is made: until then the socket file is
// missing, left by an ended instance, or refuses, so the connection is tried again until `deadline`.
int Connect(const sockaddr_un& address, Clock::time_point deadline) {
  constexpr int kRetryMs = 50;
  for (;;) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    const int error = errno;
    if (error == EINPROGRESS && Await(fd, POLLOUT, Remaining(deadline))) return fd;
    close(fd);
    const bool notYet = error == ENOENT || error == ECONNREFUSED;
    if (!notYet || Remaining(deadline) == 0) return -1;
    poll(nullptr, 0, std::min(kRetryMs, Remaining(deadline)));
  }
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
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int fd = Connect(address, deadline);
  if (fd < 0) return false;
  // MSG_NOSIGNAL: a listener that has just gone must not end this process with SIGPIPE. A request of
  // a few kilobytes at most fits the socket's buffer in one piece.
  bool sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
  if (sent) {
    // The listener closes its end once it has read the request; a stopped or hung one never does,
    // although the system has accepted the connection for it.
    char reply = 0;
    shutdown(fd, SHUT_WR);
    sent = Await(fd, POLLIN | POLLHUP, Remaining(deadline)) && read(fd, &reply, 1) >= 0;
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
