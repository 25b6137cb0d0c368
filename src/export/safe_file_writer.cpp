// Replacing a file through a temporary file and a rename; devices and pipes are written in place.
#include "export/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>

namespace ruvo {

FileWriteError::FileWriteError(int error) : UserError(FileErrorMessage(error)), error_(error) {}

std::string FileErrorMessage(int error) {
  switch (error) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(error);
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

// Creates a file beside `target` that no other file is named like, and returns it open for writing
// with its name in `name`.
int CreateTemporary(const std::string& target, mode_t mode, std::string& name) {
  const std::string folder = FolderOf(target);
  // A short stem keeps the temporary's name within the folder's name limit when the target's is long.
  const std::string stem = target.substr(folder.size(), kTemporaryStemLength);
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    name = folder + "." + stem + "." + RandomSuffix() + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

// Makes the rename itself durable; a failure here leaves a complete file either way, so it is not
// reported.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void ReplaceRegularFile(const std::string& target, std::string_view bytes) {
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  // A file the user may not write (read-only, immutable, on a read-only mount) stays refused, as
  // opening it for writing would be, although its folder would let a rename replace it.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

  // A new file gets 0666 less the umask (or the folder's default ACL), as a plain create would. A
  // replaced file's temporary starts private and takes the old mode below.
  std::string temporaryName;
  FileDescriptor file(CreateTemporary(target, exists ? 0600 : 0666, temporaryName));
  try {
    // Some file systems (FAT, some network shares) keep no modes: the contents matter more.
    if (exists) static_cast<void>(::fchmod(file.get(), old.st_mode & 07777));
    WriteAll(file.get(), bytes);
    if (::fsync(file.get()) != 0) Fail(errno);
    file.CloseOrFail();
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) Fail(errno);
  } catch (...) {
    ::unlink(temporaryName.c_str());
    throw;
  }
  SyncFolder(FolderOf(target));
}

// A device or a pipe cannot be replaced by a rename, and holds no earlier contents to keep.
void WriteInPlace(const std::string& path, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) Fail(errno);
  WriteAll(file.get(), bytes);
  file.CloseOrFail();
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(ENOENT);
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      WriteInPlace(path, bytes);
      return;
    }
  } else if (errno != ENOENT) {
    Fail(errno);
  }
  ReplaceRegularFile(FollowLinks(path), bytes);
}

}  // namespace ruvo
