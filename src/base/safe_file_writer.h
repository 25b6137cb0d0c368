// Writing a whole file so that a failure part-way never costs the user the file they already had.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/user_error.h"

namespace ruvo {

// A file that could not be created or written. what() is the user's message for the system's error
// code ("Disk full", "File access denied", ...), without a full stop; error() is the errno.
class FileWriteError : public UserError {
 public:
  explicit FileWriteError(int error);
  FileWriteError(int error, const std::string& message);
  int error() const { return error_; }

 private:
  int error_;
};

// The message of a pipe that nobody reads: opening it would wait for a reader for ever.
inline constexpr const char* kNoPipeReaderMessage = messages::kNoPipeReader;

// The message shown for an errno: "File not found", "Invalid filename", "Too many open files",
// "File access denied", "Disk full", otherwise "I/O error <errno> (<the system's words>)", such as
// "I/O error 21 (Is a directory)".
std::string FileErrorMessage(int error);

struct FileWriteOptions {
  // The new contents go to an unnamed file (O_TMPFILE) that gets a name only when complete, where the
  // file system allows it; tests turn this off to try the named temporary file of other systems.
  bool unnamedTemporary = true;
  // Called when the complete contents are about to take the target's name (tests look at the folder
  // at that moment).
  std::function<void()> beforeName;
};

// Replaces the file at `path` (as given: nothing in it is interpreted) with `bytes`.
// - A symbolic link is followed to the file it names and stays a link.
// - A new or regular file is first written completely, and flushed to the disk, in a temporary file
//   in the same folder: an unnamed one (O_TMPFILE) where the file system has them, so that a killed
//   process leaves nothing behind; else a hidden ".NAME.xxxxxx.tmp", removed on failure and on
//   SIGTERM, SIGHUP and SIGINT. A new file's unnamed temporary is then linked in as the file itself.
//   Otherwise the temporary takes the place of the target by a rename, with the old file's owner,
//   group and mode; an unnamed one gets its hidden name just before, and a SIGKILL (or a power cut)
//   between the two leaves that complete hidden file behind. An earlier file is left as it was by any
//   failure up to the rename.
// - The target is instead written in place when a rename would lose something or cannot be done: the
//   file has more than one hard link; its owner or group cannot be given to the new file (another
//   user's file, for a process without the right to change owners); the rename is refused (a mount
//   point, a sticky folder); the folder takes no new files but the file takes writes. Except in that
//   last case the temporary has held the complete new contents first, and is removed. Space is
//   reserved first where the file system allows it; a failure part-way there leaves the file partly
//   written.
// - A target that exists and is not a regular file (a device, a pipe) is written in place. A pipe is
//   opened without waiting: with no reader it fails at once with kNoPipeReaderMessage.
// - A file the process may not write is refused, even where its folder would allow a rename.
// - A target on a file system of the kernel (procfs, sysfs, cgroup, debugfs and the like), or a new
//   file in a folder there, is refused before anything is opened (messages::kKernelFile).
// Throws FileWriteError for the first system call that fails.
void WriteFileReplacing(const std::string& path, std::string_view bytes,
                        const FileWriteOptions& options = {});

}  // namespace ruvo
