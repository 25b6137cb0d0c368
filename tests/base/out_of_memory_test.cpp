// An allocation failure that escapes ends the program with its message and status 2, also where no
// exception may pass (a noexcept frame, Qt's event loop, a thread); other failures end it as before.
#include <gtest/gtest.h>

#include <csignal>
#include <exception>
#include <new>
#include <stdexcept>

#include "base/out_of_memory.h"

namespace ruvo {
namespace {

template <typename Error>
[[noreturn]] void EscapeWith() {
  try {
    throw Error("escaping");
  } catch (...) {
    std::terminate();  // as a noexcept frame or the event loop does
  }
}

struct BadAlloc : std::bad_alloc {
  explicit BadAlloc(const char*) {}
};

TEST(OutOfMemoryDeathTest, EndsWithStatusTwoAndItsMessage) {
  EXPECT_EXIT(
      {
        ExitOnOutOfMemory("ruvo-test");
        EscapeWith<BadAlloc>();
      },
      ::testing::ExitedWithCode(kOutOfMemoryStatus), "^ruvo-test: out of memory\n$");
}

TEST(OutOfMemoryDeathTest, OtherFailuresStillAbort) {
  EXPECT_EXIT(
      {
        ExitOnOutOfMemory("ruvo-test");
        EscapeWith<std::runtime_error>();
      },
      ::testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace ruvo
