// Reading an input file that is small by nature (a list of shell diameters): from regular files only
// and only so much of it, so a device, a pipe or a huge file cannot make the program wait or grow.
#pragma once

#include <cstddef>
#include <string>

namespace ruvo::cli {

inline constexpr size_t kSmallFileLimit = 1 << 20;  // 1 MiB

// The whole of the regular file at `path`. Throws UserError "cannot read the WHAT PATH: REASON" for a
// folder, a pipe, a device or any other file that is not regular (opened without waiting, never read),
// a file larger than `limit` bytes, and a file that cannot be opened or read (the system's message).
std::string ReadSmallRegularFile(const std::string& path, const char* what, size_t limit = kSmallFileLimit);

}  // namespace ruvo::cli
