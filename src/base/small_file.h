// Reading an input file that is small by nature (a list of shell diameters, the GB 151 data file):
// from regular files only and only so much of it, so a device, a pipe or a huge file cannot make the
// program wait or grow.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ruvo {

inline constexpr std::size_t kSmallFileLimit = 1 << 20;  // 1 MiB

// Why a small file was not read. what() is the reason in the system's words: the message of the errno
// (FileErrorMessage), messages::kNotARegularFile or messages::kFileTooLarge.
class SmallFileError : public std::runtime_error {
 public:
  enum class Fault { CannotOpen, NotRegular, TooLarge, CannotRead };
  SmallFileError(Fault fault, int error, const std::string& reason)
      : std::runtime_error(reason), fault_(fault), error_(error) {}
  Fault fault() const { return fault_; }
  int error() const { return error_; }  // the errno of CannotOpen and CannotRead, else 0

 private:
  Fault fault_;
  int error_;
};

// The whole of the regular file at `path`. Throws SmallFileError for a folder, a pipe, a device or any
// other file that is not regular (opened without waiting, never read), a file larger than `limit`
// bytes, and a file that cannot be opened or read.
std::string ReadSmallRegularFile(const std::string& path, std::size_t limit = kSmallFileLimit);

}  // namespace ruvo
