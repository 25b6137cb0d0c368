// Checked writes to standard output.
#include "cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/exit_status.h"
#include "base/safe_file_writer.h"

namespace ruvo::cli {

void ReserveStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() returns the lowest free descriptor, which is this one.
    const int reserved = ::open("/dev/null", O_RDONLY);
    if (reserved >= 0 && reserved != fd) ::close(reserved);
  }
}

int WriteStandardOutput(std::string_view bytes, int status, std::ostream& err) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(1, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      // EBADF: standard output was closed, and holds the read-only /dev/null of ReserveStandardDescriptors.
      err << "ruvo-cli: cannot write to standard output: "
          << (error == EBADF ? messages::kNotOpenForWriting : FileErrorMessage(error)) << ".\n";
      return kExitFailure;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  // Some file systems (NFS) report a failed write only when the file is closed; nothing is written
  // to descriptor 1 after this.
  if (::close(1) != 0 && errno != EINTR) {
    err << "ruvo-cli: cannot write to standard output: " << FileErrorMessage(errno) << ".\n";
    return kExitFailure;
  }
  return status;
}

}  // namespace ruvo::cli
