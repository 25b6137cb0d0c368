// Thread pool of one parallel loop: std::thread workers taking the next index from a shared counter.
#include "design/parallel_for.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace ruvo::design {
namespace {

// Runs work() on `threads` threads (the caller's included) and waits for all of them.
void OnThreads(int threads, const std::function<void()>& work) {
  std::vector<std::jthread> helpers;
  helpers.reserve(static_cast<size_t>(std::max(threads, 1) - 1));
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
}

int UsefulThreads(std::size_t count, int threads) {
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                std::max<std::size_t>(count, 1)));
}

}  // namespace

int DefaultThreadCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

bool ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& body,
                 const ParallelControl& control) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex lock;  // guards done, firstError, errorIndex and the progress calls
  std::size_t done = 0;
  std::exception_ptr firstError;
  std::size_t errorIndex = std::numeric_limits<std::size_t>::max();

  auto cancelled = [&] { return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed); };
  OnThreads(UsefulThreads(count, threads), [&] {
    while (!failed.load(std::memory_order_relaxed) && !cancelled()) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count) return;
      try {
        body(i);
      } catch (...) {
        const std::scoped_lock guard(lock);
        if (i < errorIndex) {
          errorIndex = i;
          firstError = std::current_exception();
        }
        failed = true;
        return;
      }
      const std::scoped_lock guard(lock);
      ++done;
      if (control.progress) control.progress(done, count);
    }
  });
  if (firstError) std::rethrow_exception(firstError);
  return done == count;
}

std::size_t ParallelFindFirst(std::size_t count, int threads, const std::function<bool(std::size_t)>& found) {
  // No index above the lowest found so far is begun; every index below it has been handed out
  // before it, so once all workers stop, every one of them has been tested.
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> best{count};
  std::mutex lock;
  std::exception_ptr firstError;
  std::size_t errorIndex = std::numeric_limits<std::size_t>::max();

  OnThreads(UsefulThreads(count, threads), [&] {
    for (;;) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= best.load(std::memory_order_relaxed)) return;
      try {
        if (!found(i)) continue;
      } catch (...) {
        const std::scoped_lock guard(lock);
        if (i < errorIndex) {
          errorIndex = i;
          firstError = std::current_exception();
        }
      }
      // A failure stops the search like a find: nothing above it matters any more.
      std::size_t seen = best.load(std::memory_order_relaxed);
      while (i < seen && !best.compare_exchange_weak(seen, i, std::memory_order_relaxed)) {
      }
    }
  });
  const std::size_t answer = best.load();
  // An error below the answer is what a run on one thread would have met first.
  if (firstError && errorIndex <= answer) std::rethrow_exception(firstError);
  return answer;
}

}  // namespace ruvo::design
