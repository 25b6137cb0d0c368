// Replacing a file through a complete temporary file and a rename, or writing it in place where a
// rename would lose something; devices and pipes are written in place.
#include "base/safe_file_writer.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

#include "base/write_signals.h"

namespace ruvo {

FileWriteError::FileWriteError(int error) : UserError(FileErrorMessage(error)), error_(error) {}

FileWriteError::FileWriteError(int error, const std::string& message) : UserError(message), error_(error) {}

std::string FileErrorMessage(int error) {
  switch (error) {
    case ENOENT:
      return messages::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return messages::kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return messages::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return messages::kFileAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return messages::kDiskFull;
    default: {
      // The code alone tells a user little: the system's own words follow it, in English as the
      // messages above (not the locale's, which the window's texts do not follow either).
      std::string text = messages::kIoErrorPrefix + std::to_string(error);
      if (const char* words = ::strerrordesc_np(error)) {
        text += " (";
        text += words;
        text += ")";
      }
      return text;
    }
  }
}

namespace {

constexpr int kMaxLinkHops = 40;  // the kernel's own limit for one path
constexpr size_t kTemporaryStemLength = 32;
constexpr int kTemporaryNameAttempts = 100;

[[noreturn]] void Fail(int error) { throw FileWriteError(error); }

// Owns an open file and closes it on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }

  // Closes now. Some file systems (NFS, quotas) report a failed write only here.
  void CloseOrFail() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (written == 0) Fail(EIO);  // no progress and no error: never loop on it
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// The folder part of a path with its final '/', or "" for a bare name (the working folder).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name to replace once the symbolic links of the last component are followed, so that the link
// stays a link and the file it names gets the new contents. A link to nothing yet names the file to
// create.
std::string FollowLinks(const std::string& path) {
  std::string name = path;
  for (int hops = 0;; ++hops) {
    struct stat status;
    if (::lstat(name.c_str(), &status) != 0) {
      if (errno == ENOENT) return name;
      Fail(errno);
    }
    if (!S_ISLNK(status.st_mode)) return name;
    if (hops == kMaxLinkHops) Fail(ELOOP);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
    if (length < 0) Fail(errno);
    if (static_cast<size_t>(length) == sizeof target) Fail(ENAMETOOLONG);
    const std::string linked(target, static_cast<size_t>(length));
    // A relative link is read from the folder that holds the link.
    name = linked.front() == '/' ? linked : FolderOf(name) + linked;
  }
}

// Six letters that differ between calls, processes and moments; uniqueness is settled by O_EXCL.
std::string RandomSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t state = static_cast<std::uint64_t>(
                            std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (static_cast<std::uint64_t>(::getpid()) << 32) ^
                        (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
  // splitmix64 finaliser
  state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ULL;
  state = (state ^ (state >> 27)) * 0x94D049BB133111EBULL;
  state ^= state >> 31;
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'a');
  for (char& c : suffix) {
    c = kLetters[state % 36];
    state /= 36;
  }
  return suffix;
}

// A hidden name beside `target`, as a name within the folder: every call on it goes through the
// folder's descriptor, so a long path costs the temporary nothing, and the short stem keeps the name
// within the folder's name limit when the target's is long.
std::string TemporaryName(const std::string& target) {
  // Appended piece by piece: g++ 12 at -O3 misreads the chain of operator+ as overlapping copies.
  std::string name = ".";
  name.append(target, 0, kTemporaryStemLength);
  name += '.';
  name += RandomSuffix();
  name += ".tmp";
  return name;
}

// The folder that holds the file. A folder that may be searched but not read still takes the calls
// that name files in it; only its flush to the disk is then left out.
int OpenFolder(const std::string& folder) {
  const char* name = folder.empty() ? "." : folder.c_str();
  int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(errno);
  return fd;
}

// Makes the rename itself durable; a failure here leaves a complete file either way, so it is not
// reported.
void SyncFolder(int folder) { ::fsync(folder); }

// The errors of a folder that takes no new files, or of a rename it does not allow, where writing
// the file in place may still work.
bool RenameRefused(int error) {
  return error == EACCES || error == EPERM || error == EBUSY || error == EXDEV;
}

// The new contents, complete, beside the target before they take its place.
class Temporary {
 public:
  enum class Outcome { Renamed, RenameRefused, NoName };

  // Creates the file, unnamed when `unnamed` and the file system has unnamed files. error() says why
  // it could not be made.
  Temporary(int folder, const std::string& target, mode_t mode, bool unnamed)
      : folder_(folder), target_(target) {
    if (unnamed) {
      fd_ = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd_ >= 0) return;
      // Older kernels and some file systems (network shares, FUSE) have no unnamed files.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
        error_ = errno;
        return;
      }
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      const TerminationSignalsHeld held;
      name_ = TemporaryName(target);
      fd_ = ::openat(folder, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0) {
        removal_.emplace(folder_, name_);
        return;
      }
      error_ = errno;
      name_.clear();
      if (error_ != EEXIST) return;
    }
  }
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int error() const { return error_; }

  void Write(std::string_view bytes) {
    WriteAll(fd_, bytes);
    if (::fsync(fd_) != 0) Fail(errno);
  }

  // Gives the new file the owner, group and mode of the file it replaces; false when the owner or
  // group cannot be given (another user's file, or a file system without owners).
  bool TakeOwnerAndMode(const struct stat& old) {
    struct stat now;
    if (::fstat(fd_, &now) != 0) Fail(errno);
    const bool otherOwner = now.st_uid != old.st_uid || now.st_gid != old.st_gid;
    if (otherOwner && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      if (errno == EPERM || errno == EINVAL) return false;
      Fail(errno);
    }
    // After the owner, whose change clears the set-ID bits. Some file systems (FAT, some network
    // shares) keep no modes: the contents matter more.
    static_cast<void>(::fchmod(fd_, old.st_mode & 07777));
    return true;
  }

  // Puts the file in the target's place. RenameRefused when the target exists and the rename is not
  // allowed there; NoName when an unnamed file cannot be given a name (no /proc, no privilege).
  Outcome RenameOntoTarget(bool targetExists, const std::function<void()>& beforeName) {
    // A new file: the unnamed one takes the target's name at once, so no moment leaves a hidden name
    // behind. A target made meanwhile (EEXIST), or no way to link, takes the rename below.
    bool told = false;
    if (!targetExists && name_.empty()) {
      if (beforeName) beforeName();
      told = true;
      if (LinkAs(target_)) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
          const int error = errno;
          ::unlinkat(folder_, target_.c_str(), 0);  // not complete on the disk: not left as the file
          Fail(error);
        }
        return Outcome::Renamed;
      }
    }
    if (name_.empty() && !LinkUnnamed()) return Outcome::NoName;
    const int fd = fd_;
    fd_ = -1;
    // Some file systems (NFS, quotas) report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
    // From the hidden name to the rename a killed process (SIGKILL, a power cut) leaves the complete
    // hidden file behind: the one moment no signal handler can cover.
    if (beforeName && !told) beforeName();
    const TerminationSignalsHeld held;
    if (::renameat(folder_, name_.c_str(), folder_, target_.c_str()) == 0) {
      name_.clear();
      removal_.reset();
      return Outcome::Renamed;
    }
    if (targetExists && RenameRefused(errno)) return Outcome::RenameRefused;
    Fail(errno);
  }

 private:
  // Gives the unnamed file `name` in the folder; errno says why not.
  bool LinkAs(const std::string& name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // Through /proc any user may name the file; without /proc, AT_EMPTY_PATH needs a privilege.
    return ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           (errno != EEXIST && ::linkat(fd_, "", folder_, name.c_str(), AT_EMPTY_PATH) == 0);
  }

  // Gives the complete unnamed file a hidden name; only from here to the rename does it have one.
  bool LinkUnnamed() {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      const TerminationSignalsHeld held;
      const std::string name = TemporaryName(target_);
      if (LinkAs(name)) {
        name_ = name;
        removal_.emplace(folder_, name_);
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  int folder_;
  std::string target_;
  int fd_ = -1;
  int error_ = 0;
  std::string name_;  // empty while the file has no name
  std::optional<RemoveOnTerminationSignal> removal_;
};


// Writes the file itself, keeping its owner, group, mode and hard links. Space is reserved first
// where the file system allows it, so that a full disk stops the write before any byte changes.
void OverwriteInPlace(int folder, const std::string& target, std::string_view bytes) {
  FileDescriptor file(::openat(folder, target.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) Fail(errno);
  const off_t size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS && errno != EINVAL) {
    Fail(errno);
  }
  WriteAll(file.get(), bytes);
  if (::ftruncate(file.get(), size) != 0) Fail(errno);
  if (::fsync(file.get()) != 0) Fail(errno);
  file.CloseOrFail();
}

enum class Replaced { Yes, WriteInPlace };

// Writes the complete contents to a temporary beside the target and renames it over the target, or
// says why the target must be written in place instead.
Replaced ReplaceByRename(int folder, const std::string& target, const struct stat* old,
                         std::string_view bytes, bool unnamed, const std::function<void()>& beforeName) {
  // A new file gets 0666 less the umask (or the folder's default ACL), as a plain create would. A
  // replaced file's temporary starts private and takes the old owner and mode below.
  Temporary temporary(folder, target, old != nullptr ? 0600 : 0666, unnamed);
  if (temporary.error() != 0) {
    if (old != nullptr && RenameRefused(temporary.error())) return Replaced::WriteInPlace;
    Fail(temporary.error());
  }
  temporary.Write(bytes);
  // The temporary has held the complete contents (the disk had room for them) before the target is
  // touched; it is removed on the way out.
  if (old != nullptr && (old->st_nlink > 1 || !temporary.TakeOwnerAndMode(*old))) {
    return Replaced::WriteInPlace;
  }
  switch (temporary.RenameOntoTarget(old != nullptr, beforeName)) {
    case Temporary::Outcome::Renamed:
      SyncFolder(folder);
      return Replaced::Yes;
    case Temporary::Outcome::RenameRefused:
      return Replaced::WriteInPlace;
    case Temporary::Outcome::NoName:
      break;
  }
  return ReplaceByRename(folder, target, old, bytes, false, beforeName);
}

void WriteRegularFile(const std::string& path, std::string_view bytes, const FileWriteOptions& options) {
  const std::string folderPath = FolderOf(path);
  const std::string target = path.substr(folderPath.size());
  const FileDescriptor folder(OpenFolder(folderPath));
  struct stat old;
  const bool exists = ::fstatat(folder.get(), target.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  // A file the user may not write (read-only, immutable, on a read-only mount) stays refused, as
  // opening it for writing would be, although its folder would let a rename replace it.
  if (exists && ::faccessat(folder.get(), target.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

  if (ReplaceByRename(folder.get(), target, exists ? &old : nullptr, bytes, options.unnamedTemporary,
                      options.beforeName) ==
      Replaced::WriteInPlace) {
    OverwriteInPlace(folder.get(), target, bytes);
  }
}

// A device or a pipe cannot be replaced by a rename, and holds no earlier contents to keep. Opening
// a pipe without waiting makes one that nobody reads fail at once instead of blocking for ever.
void WriteDeviceOrPipe(const std::string& path, const struct stat& status, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENXIO && S_ISFIFO(status.st_mode)) throw FileWriteError(ENXIO, kNoPipeReaderMessage);
    Fail(errno);
  }
  // A reader is there: from now on the writes wait for it as usual.
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno);
  WriteAll(file.get(), bytes);
  file.CloseOrFail();
}

// The file systems whose files are the kernel's settings and state: writing one changes the machine
// (a host name, a device's power), never a drawing. statfs follows links, so /dev/stdout is judged by
// the pipe, terminal or file it stands for.
bool OnKernelFileSystem(const char* path) {
  struct statfs fs;
  if (::statfs(path, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
      return true;
    default:
      return false;
  }
}

// Refuses the target, or the folder a new target would be made in, before anything is opened.
void RefuseKernelFiles(const std::string& path) {
  const std::string folder = FolderOf(path);
  struct stat status;
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (OnKernelFileSystem(exists ? path.c_str() : folder.empty() ? "." : folder.c_str())) {
    throw FileWriteError(EPERM, messages::kKernelFile);
  }
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes, const FileWriteOptions& options) {
  if (path.empty()) Fail(ENOENT);
  RefuseKernelFiles(path);
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      WriteDeviceOrPipe(path, status, bytes);
      return;
    }
  } else if (errno != ENOENT) {
    Fail(errno);
  }
  WriteRegularFile(FollowLinks(path), bytes, options);
}

}  // namespace ruvo
