// The single-instance lock: flock on a file in the first folder that only this user can write.
#include "app/single_instance_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The folder `folder`, made with mode 0700 when it is missing, if it is trusted.
int OpenPrivateFolder(const std::string& folder, uid_t uid, std::string& why) {
  const bool made = mkdir(folder.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) {
    why = folder + ": " + SystemMessage(errno);
    return -1;
  }
  const int fd = OpenTrustedFolder(folder, uid, why);
  // The umask may have taken bits from a folder just made; it must stay usable by its owner alone.
  if (fd >= 0 && made) fchmod(fd, 0700);
  return fd;
}

// The first trusted folder of `place`, in its order, with its name in `folder`; otherwise -1, with
// the reason of each folder tried in `why`.
int OpenLockFolder(const LockPlace& place, std::string& folder, std::string& why) {
  struct Candidate {
    std::string path;
    bool make;                 // made 0700 when missing
    const std::string* parent;  // made 0700 first when missing
  };
  std::vector<Candidate> candidates;
  if (place.runtimeDir) candidates.push_back({*place.runtimeDir, false, nullptr});
  candidates.push_back({place.tempDir + "/ruvo-" + std::to_string(place.uid), true, nullptr});
  if (place.cacheDir) candidates.push_back({*place.cacheDir + "/ruvo", true, &*place.cacheDir});

  why.clear();
  for (const Candidate& candidate : candidates) {
    // A cache folder that cannot be made shows in the reason of the folder inside it.
    if (candidate.parent != nullptr) mkdir(candidate.parent->c_str(), 0700);
    std::string reason;
    const int fd = candidate.make ? OpenPrivateFolder(candidate.path, place.uid, reason)
                                  : OpenTrustedFolder(candidate.path, place.uid, reason);
    if (fd >= 0) {
      folder = candidate.path;
      return fd;
    }
    why += (why.empty() ? "" : "; ") + reason;
  }
  return -1;
}

// $HOME when it is an absolute path, else the home folder of the user's password entry.
std::string HomeFolder(uid_t uid) {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return home;
  const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

LockPlace LockPlace::FromEnvironment() {
  LockPlace place;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') place.runtimeDir = runtime;
  const char* temp = std::getenv("TMPDIR");
  if (temp != nullptr && *temp != '\0') place.tempDir = temp;
  place.uid = geteuid();
  // A relative cache folder would depend on the working folder; the base directory rules ignore one.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && *cache == '/') {
    place.cacheDir = cache;
  } else if (const std::string home = HomeFolder(place.uid); !home.empty()) {
    place.cacheDir = home + "/.cache";
  }
  return place;
}

SingleInstanceLock::SingleInstanceLock(const std::string& name, const LockPlace& place) {
  Acquire(name, place);
}

void SingleInstanceLock::Acquire(const std::string& name, const LockPlace& place) {
  std::string folder;
  std::string why;
  const int folderFd = OpenLockFolder(place, folder, why);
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
