// A small regular file, read whole through one descriptor, so the file checked is the file read.
#include "base/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/messages.h"
#include "base/safe_file_writer.h"

namespace ruvo {

std::string ReadSmallRegularFile(const std::string& path, std::size_t limit) {
  using Fault = SmallFileError::Fault;
  const auto tooLarge = [] { return SmallFileError(Fault::TooLarge, 0, messages::kFileTooLarge); };
  // Without waiting: a pipe with no writer would block the open for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw SmallFileError(Fault::CannotOpen, errno, FileErrorMessage(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status;
  if (::fstat(fd, &status) != 0) throw SmallFileError(Fault::CannotRead, errno, FileErrorMessage(errno));
  if (!S_ISREG(status.st_mode)) throw SmallFileError(Fault::NotRegular, 0, messages::kNotARegularFile);
  if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > limit) throw tooLarge();
  // The size may change while it is read: read no more than the limit and one byte to tell.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      if (text.size() > limit) throw tooLarge();
      text.resize(std::min(limit + 1, text.size() * 2));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw SmallFileError(Fault::CannotRead, errno, FileErrorMessage(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) throw tooLarge();
  text.resize(got);
  return text;
}

}  // namespace ruvo
