// The terminate handler for allocation failures.
#include "base/out_of_memory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace ruvo {
namespace {

std::terminate_handler previousHandler = nullptr;
// Formed when the handler is installed: no allocation is left to make once memory has run out.
char line[128];

[[noreturn]] void OnTerminate() {
  if (const std::exception_ptr pending = std::current_exception()) {
    try {
      std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
      const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
      static_cast<void>(written);  // nothing is left to tell if even this fails
      ::_exit(kOutOfMemoryStatus);
    } catch (...) {
    }
  }
  if (previousHandler != nullptr) previousHandler();
  std::abort();
}

}  // namespace

const char* OutOfMemoryLine(const char* program) {
  std::snprintf(line, sizeof line, "%s: out of memory\n", program);
  return line;
}

void ExitOnOutOfMemory(const char* program) {
  OutOfMemoryLine(program);
  previousHandler = std::set_terminate(OnTerminate);
}

}  // namespace ruvo
