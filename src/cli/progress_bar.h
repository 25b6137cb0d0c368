// A progress bar on a terminal: one line redrawn in place, at most ten times a second, erased at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace ruvo::cli {

class ProgressBar {
 public:
  // Draws nothing unless `enabled` (standard error is a terminal).
  ProgressBar(std::ostream& out, bool enabled, std::string label);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` of `total` items finished. Not thread-safe: the caller serialises the calls.
  void Update(std::size_t done, std::size_t total);

 private:
  std::ostream& out_;
  bool enabled_;
  bool drawn_ = false;
  std::string label_;
  std::chrono::steady_clock::time_point last_{};
};

// Whether `err` is the process's standard error and that is a terminal.
bool IsTerminal(const std::ostream& err);

}  // namespace ruvo::cli
