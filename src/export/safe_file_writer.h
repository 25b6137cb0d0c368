// Writing a whole file so that a failure part-way never costs the user the file they already had.
#pragma once

#include <string>
#include <string_view>

#include "base/user_error.h"

namespace ruvo {

// A file that could not be created or written. what() is the user's message for the system's error
// code ("Disk full", "File access denied", ...), without a full stop; error() is the errno.
class FileWriteError : public UserError {
 public:
  explicit FileWriteError(int error);
  int error() const { return error_; }

 private:
  int error_;
};

// The message shown for an errno: "File not found", "Invalid filename", "Too many open files",
// "File access denied", "Disk full", otherwise "I/O error <errno>".
std::string FileErrorMessage(int error);

// Replaces the file at `path` (as given: nothing in it is interpreted) with `bytes`.
// - A new or regular file is written to a temporary file in the same folder, flushed to the disk and
//   renamed over the target only when every byte is written. The old file's permissions are kept; a
//   symbolic link is followed to the file it names and stays a link. On failure the temporary file
//   is removed and an earlier file is left as it was.
// - A target that exists and is not a regular file (a device, a pipe) is written in place.
// Throws FileWriteError for the first system call that fails.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace ruvo
