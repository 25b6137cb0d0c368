// The single-instance rule: one running program per user, held by a lock the system drops when the
// process ends (however it ends). Plain POSIX, no Qt.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace ruvo::app {

// Where the lock file may live: the first of these folders that is trusted (a real directory, not a
// link, of `uid`, that group and others cannot write). Someone else may own or open up a folder
// under a shared one; the next one is then tried, so that nobody can switch the lock off.
struct LockPlace {
  // $XDG_RUNTIME_DIR when set and not empty: used as it is.
  std::optional<std::string> runtimeDir;
  // A private folder "ruvo-<uid>" (mode 0700) made in here when missing: $TMPDIR or /tmp.
  std::string tempDir = "/tmp";
  // The user's cache folder ($XDG_CACHE_HOME, else ~/.cache), made 0700 when missing, and a folder
  // "ruvo" (mode 0700) made in it: under the user's home, so no one else can make it first.
  std::optional<std::string> cacheDir;
  uid_t uid = 0;

  static LockPlace FromEnvironment();
};

class SingleInstanceLock {
 public:
  enum class Outcome {
    Acquired,        // this is the only instance
    AlreadyRunning,  // another process holds the lock
    Unavailable,     // no safe place for the lock; reason() says why
  };

  // Takes an exclusive flock on "<folder>/<name>.lock" without waiting, in the first trusted folder
  // of `place`. A lock path that is a symbolic link or not a regular file is not used. Unavailable
  // when no folder is trusted (reason() lists why, folder by folder) or the lock file cannot be used.
  SingleInstanceLock(const std::string& name, const LockPlace& place);
  // Closing the file releases the lock; a running program keeps its lock object until it ends.
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::string& reason() const { return reason_; }
  // The lock file's path once a trusted folder was found, else empty.
  const std::string& path() const { return path_; }

 private:
  void Acquire(const std::string& name, const LockPlace& place);
  void Unavailable(std::string reason);

  Outcome outcome_ = Outcome::Unavailable;
  std::string reason_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace ruvo::app
