// An allocation that fails ends the program with a message and status 2 instead of an abort, wherever
// it is thrown: also through Qt's event loop or a worker thread, where no exception may pass.
#pragma once

namespace ruvo {

inline constexpr int kOutOfMemoryStatus = 2;

// "PROGRAM: out of memory\n", the line written to standard error, formed in a buffer of its own (no
// allocation) that the next call reuses.
const char* OutOfMemoryLine(const char* program);

// Installs a terminate handler for the rest of the process: a std::bad_alloc that escapes writes
// OutOfMemoryLine(program) and exits with kOutOfMemoryStatus; anything else ends the program as the
// handler before did.
void ExitOnOutOfMemory(const char* program);

}  // namespace ruvo
