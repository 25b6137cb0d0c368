// A tmpfs of a few pages mounted on a fresh folder, to fill a disk on purpose; unmounted and removed
// with the object. Mounting needs privilege: a test checks mounted() and skips without it.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/scratch_folder.h"

namespace ruvo::test {

class SmallTmpfs {
 public:
  explicit SmallTmpfs(size_t bytes = 64 * 1024) : path_(folder_.path()) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      error_ = errno;
    }
  }
  ~SmallTmpfs() {
    // Detached, so that a file still open somewhere cannot keep the folder from going.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return mounted_; }
  std::string why() const { return std::string("cannot mount a tmpfs here: ") + std::strerror(error_); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Takes every free byte with a file "filler"; new names still fit, their contents do not.
  void Fill() const {
    const int fd = ::open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    static const char kBlock[4096] = {};
    for (size_t size = sizeof kBlock; size > 0; size /= 2) {
      while (::write(fd, kBlock, size) == static_cast<ssize_t>(size)) {
      }
    }
    ::close(fd);
  }

 private:
  ScratchFolder folder_;  // the mount point
  std::string path_;
  bool mounted_ = false;
  int error_ = 0;
};

}  // namespace ruvo::test
