// The terminal progress bar.
#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <utility>

namespace ruvo::cli {
namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, bool enabled, std::string label)
    : out_(out), enabled_(enabled), label_(std::move(label)) {}

// Erases only a line it drew: with `enabled` false, or before any Update has drawn, nothing is
// written.
ProgressBar::~ProgressBar() {
  // "\r", then erase the line: the table's own output begins on a clean terminal line.
  if (drawn_) out_ << "\r\x1b[K" << std::flush;
}

void ProgressBar::Update(std::size_t done, std::size_t total) {
  if (!enabled_ || total == 0) return;
  const auto now = std::chrono::steady_clock::now();
  // Redraws at most once per kRedrawInterval, but the first draw and the draw at done >= total
  // always go through, so the bar shows 100 % before it is erased.
  if (drawn_ && done < total && now - last_ < kRedrawInterval) return;
  last_ = now;
  drawn_ = true;
  // Integer shares: 7 of 20 fills 7 * 30 / 20 = 10 cells and shows 35 %.
  const auto filled = static_cast<int>(done * kBarWidth / total);
  char line[160];
  std::snprintf(line, sizeof line, "\r%s [%-*s] %3d%% %zu/%zu", label_.c_str(), kBarWidth,
                std::string(static_cast<size_t>(filled), '#').c_str(), static_cast<int>(done * 100 / total), done,
                total);
  out_ << line << std::flush;
}

bool IsTerminal(const std::ostream& err) {
  // Only std::cerr and std::clog count, compared by address; both write to descriptor 2.
  return (&err == &std::cerr || &err == &std::clog) && isatty(STDERR_FILENO) == 1;
}

}  // namespace ruvo::cli
