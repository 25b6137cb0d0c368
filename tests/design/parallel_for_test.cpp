// The parallel loop: every item once, results in place, the first error, cancelling, and a find that
// tests every index below its answer.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/parallel_for.h"

namespace ruvo::design {
namespace {

// Each of 1000 items must run exactly once with 1, 2 and 5 threads, and progress must arrive as 1,
// 2, …, 1000 in that order with the total always the item count.
TEST(ParallelFor, EveryItemOnceWithProgressRisingByOne) {
  for (const int threads : {1, 2, 5}) {
    std::vector<std::atomic<int>> runs(1000);
    std::vector<size_t> reported;
    ParallelControl control;
    control.progress = [&](size_t done, size_t total) {
      EXPECT_EQ(total, runs.size());
      // The push has no lock, so the test needs progress calls to come one at a time, as the
      // strictly rising expected list also demands.
      reported.push_back(done);
    };
    EXPECT_TRUE(ParallelFor(runs.size(), threads, [&](size_t i) { ++runs[i]; }, control));
    for (const auto& count : runs) ASSERT_EQ(count.load(), 1) << threads;
    std::vector<size_t> expected(runs.size());
    std::iota(expected.begin(), expected.end(), size_t{1});
    EXPECT_EQ(reported, expected) << threads;
  }
  // With zero items the body fails if it is ever called, and the loop still reports itself
  // complete.
  EXPECT_TRUE(ParallelFor(0, 4, [](size_t) { FAIL(); }));
}

// Indices 13, 110, 207, 304, 401 and 498 all throw, and whichever a thread reaches first, the
// message must be that of 13.
TEST(ParallelFor, RethrowsTheErrorOfTheLowestIndex) {
  for (const int threads : {1, 2, 4}) {
    try {
      ParallelFor(500, threads, [](size_t i) {
        if (i % 97 == 13) throw std::runtime_error(std::to_string(i));
      });
      // Reached only if ParallelFor returned without rethrowing.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "13") << threads;
    }
  }
}

// Item 10 sets the flag, and fewer than 1000 of 100000 items may run, so the flag must be checked
// as items are handed out; the false result marks the loop incomplete.
TEST(ParallelFor, CancelStopsHandingOutItems) {
  std::atomic<bool> cancel{false};
  std::atomic<int> ran{0};
  ParallelControl control;
  control.cancel = &cancel;
  const bool complete = ParallelFor(100000, 2, [&](size_t i) {
    ++ran;
    if (i == 10) cancel = true;
  }, control);
  EXPECT_FALSE(complete);
  EXPECT_LT(ran.load(), 1000);
}

TEST(ParallelFindFirst, TestsEveryIndexBelowTheAnswer) {
  // Found at 3, 7 and every index from 40 on: the answer is 3 whatever the threads do.
  const auto found = [](size_t i) { return i == 3 || i == 7 || i >= 40; };
  for (const int threads : {1, 2, 8}) {
    std::mutex lock;
    std::set<size_t> tested;
    const size_t first = ParallelFindFirst(100, threads, [&](size_t i) {
      // The predicate runs on several threads, so the shared set is guarded.
      const std::scoped_lock guard(lock);
      tested.insert(i);
      return found(i);
    });
    EXPECT_EQ(first, 3u) << threads;
    // Indices 0 to 3 must all have been tested; indices above the answer may or may not have been.
    for (size_t i = 0; i <= first; ++i) EXPECT_TRUE(tested.count(i)) << i;
  }
  // When no index is found, the answer is the item count, 50.
  EXPECT_EQ(ParallelFindFirst(50, 2, [](size_t) { return false; }), 50u);
}

// Index 20, below the answer 50, must be tested, so its error is rethrown; an error at 120 may or
// may not be met and is dropped, leaving 50.
TEST(ParallelFindFirst, AnErrorBelowTheAnswerIsRethrownOneAboveIsNot) {
  const auto search = [](size_t bad, int threads) {
    return ParallelFindFirst(200, threads, [bad](size_t i) {
      if (i == bad) throw std::runtime_error("bad");
      return i == 50;
    });
  };
  for (const int threads : {1, 2, 4}) {
    EXPECT_THROW(search(20, threads), std::runtime_error);
    EXPECT_EQ(search(120, threads), 50u);
  }
}

}  // namespace
}  // namespace ruvo::design
