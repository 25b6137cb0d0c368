// ruvo-cli's standard streams: every byte of standard output is checked, and a closed stream is
// reported rather than reused by a file the program opens.
#pragma once

#include <ostream>
#include <string_view>

namespace ruvo::cli {

// Puts /dev/null, opened read-only, on whichever of descriptors 0, 1 and 2 is closed: a file opened
// later cannot take the place of standard output or error (and get their text), and a write to a
// closed standard output still fails.
void ReserveStandardDescriptors();

// Writes `bytes` to descriptor 1 in full, then closes it. Returns `status`, or kExitFailure with
// "ruvo-cli: cannot write to standard output: MESSAGE." on `err` when a write fails (a full disk, a
// closed stream, a reader that has gone).
int WriteStandardOutput(std::string_view bytes, int status, std::ostream& err);

}  // namespace ruvo::cli
