// Spreading independent items over threads: every result lands at its item's index, so a run on
// many threads gives exactly the results, in the same order, of a run on one.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace ruvo::design {

// Every core the system reports, at least 1.
int DefaultThreadCount();

struct ParallelControl {
  // Set by another thread to stop handing out items; the items already begun still finish.
  const std::atomic<bool>* cancel = nullptr;
  // Called after each finished item with the number finished so far and the total: from the worker
  // threads, one call at a time, `done` rising by one each call. May be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
};

// Runs body(i) for every i in [0, count) on up to `threads` threads, the calling thread among them.
// Items are handed out in increasing order. Returns true when every item ran, false when cancelled.
// When a body throws, no further item is begun and the exception of the lowest index is rethrown
// once the items begun have finished (the same one a run on one thread would throw).
bool ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& body,
                 const ParallelControl& control = {});

// The lowest i in [0, count) for which found(i) holds, or count when none does. Every index below
// the answer is tested (and items above it may be tested too, then ignored), so the answer is the
// same for any number of threads and needs no order of the values behind the predicate.
std::size_t ParallelFindFirst(std::size_t count, int threads, const std::function<bool(std::size_t)>& found);

}  // namespace ruvo::design
