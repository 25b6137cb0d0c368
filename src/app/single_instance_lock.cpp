// The single-instance lock: flock on a file in a folder only this user can write.
#include "app/single_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ruvo::app {
namespace {

std::string SystemMessage(int error) { return std::strerror(error); }

// A descriptor of `folder` when it is a real directory (not a link) owned by `uid` that group and
// others cannot write; otherwise -1, with the reason in `why`. Checking the opened descriptor,
// not the name, leaves no gap between the check and the use.
int OpenTrustedFolder(const std::string& folder, uid_t uid, std::string& why) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = folder + ": " + SystemMessage(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    why = folder + ": " + SystemMessage(errno);
  } else if (info.st_uid != uid) {
    why = folder + " belongs to another user";
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    why = folder + " is writable by other users";
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

// The private folder under the temporary folder, made with mode 0700 when it is missing.
int OpenPrivateTempFolder(const LockPlace& place, std::string& folder, std::string& why) {
  folder = place.tempDir + "/ruvo-" + std::to_string(place.uid);
  const bool made = mkdir(folder.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) {
    why = folder + ": " + SystemMessage(errno);
    return -1;
  }
  const int fd = OpenTrustedFolder(folder, place.uid, why);
  // The umask may have taken bits from a folder just made; it must stay usable by its owner alone.
  if (fd >= 0 && made) fchmod(fd, 0700);
  return fd;
}

}  // namespace

LockPlace LockPlace::FromEnvironment() {
  LockPlace place;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') place.runtimeDir = runtime;
  const char* temp = std::getenv("TMPDIR");
  if (temp != nullptr && *temp != '\0') place.tempDir = temp;
  place.uid = geteuid();
  return place;
}

SingleInstanceLock::SingleInstanceLock(const std::string& name, const LockPlace& place) {
  Acquire(name, place);
}

void SingleInstanceLock::Acquire(const std::string& name, const LockPlace& place) {
  std::string folder;
  std::string why;
  int folderFd = -1;
  if (place.runtimeDir) {
    folder = *place.runtimeDir;
    folderFd = OpenTrustedFolder(folder, place.uid, why);
  } else {
    folderFd = OpenPrivateTempFolder(place, folder, why);
  }
  if (folderFd < 0) return Unavailable(why);

  const std::string file = name + ".lock";
  path_ = folder + "/" + file;
  fd_ = openat(folderFd, file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  const int openError = errno;
  close(folderFd);
  if (fd_ < 0) return Unavailable(path_ + ": " + SystemMessage(openError));

  struct stat info {};
  if (fstat(fd_, &info) != 0) return Unavailable(path_ + ": " + SystemMessage(errno));
  if (!S_ISREG(info.st_mode) || info.st_uid != place.uid) {
    return Unavailable(path_ + " is not a regular file of this user");
  }

  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Acquired;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::AlreadyRunning;
  } else {
    Unavailable(path_ + ": " + SystemMessage(errno));
  }
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

void SingleInstanceLock::Unavailable(std::string reason) {
  outcome_ = Outcome::Unavailable;
  reason_ = std::move(reason);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace ruvo::app
