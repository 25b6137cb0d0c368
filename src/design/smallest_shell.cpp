// Searching the smallest shell.
#include "design/smallest_shell.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "design/parallel_for.h"
#include "engine/layout.h"

namespace ruvo::design {
namespace {

ShellCount Count(const LayoutRequest& request, const SizeSpec& plan) {
  const LayoutResult result = LayOutForCount(request, plan.mode);
  if (plan.count) return plan.count(result);
  return {result.tubeCount, BalanceOf(result)};
}

ShellChoice Choose(const std::string& DsText, const LayoutRequest& request, const SizeSpec& plan) {
  ShellCount counted = Count(request, plan);
  return {DsText, request.Ds, counted.tubes, std::move(counted.balance)};
}

// The diameters of a search in rising order, each as its text and its request.
class Diameters {
 public:
  explicit Diameters(const SizeSpec& plan) : plan_(plan) {
    if (plan.series.empty()) {
      if (!(plan.step >= kFinestShellStep) || !std::isfinite(plan.step)) throw UserError(messages::kSizeStepTooFine);
      // A multiple of a step within 1e-9 of 4200 is kept; the exact count takes whole mm only.
      count_ = static_cast<size_t>(std::floor(kMaxShellDiameter / plan.step + 1e-9));
      if (plan.mode == CountMode::Exact && std::floor(plan.step) != plan.step) {
        throw UserError(messages::kExactNeedsWholeMillimetres);
      }
      if (count_ == 0) throw UserError(messages::kSeriesEmpty);
      Request(0);  // the other inputs' errors, before any layout
      return;
    }
    // Every diameter of a series is read first: the first error in the series' order stops the search.
    std::vector<LayoutRequest> read;
    for (const std::string& Ds : plan.series) {
      read.push_back(ReadAt(Ds));
      CountFrame(plan.mode, read.back().Ds);  // refuses a diameter unfit for the exact count
    }
    std::vector<size_t> order(read.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return read[a].Ds < read[b].Ds; });
    for (const size_t i : order) {
      texts_.push_back(plan.series[i]);
      requests_.push_back(read[i]);
    }
    count_ = texts_.size();
  }

  size_t size() const { return count_; }

  std::string Text(size_t i) const {
    if (!texts_.empty()) return texts_[i];
    return FormatNumber(static_cast<double>(i + 1) * plan_.step, plan_.decimalSeparator);
  }

  LayoutRequest Request(size_t i) const { return texts_.empty() ? ReadAt(Text(i)) : requests_[i]; }

 private:
  LayoutRequest ReadAt(const std::string& Ds) const {
    RequestTexts inputs = plan_.inputs;
    inputs.Ds = Ds;
    return ReadRequest(inputs, plan_.decimalSeparator, plan_.standardBendRadius, plan_.standardShellClearance);
  }

  const SizeSpec& plan_;
  size_t count_ = 0;
  std::vector<std::string> texts_;  // a series only: its texts in rising order of the diameter
  std::vector<LayoutRequest> requests_;
};

// The most tubes a shell can hold, whatever the arrangement: their centres lie at least a pitch apart
// inside the limit circle (at most Ds / 2), so disks of half a pitch round them, which do not overlap,
// fill at most the circle of radius (Ds + Pt) / 2.
double MostTubes(const LayoutRequest& request) {
  const double ratio = (request.Ds + request.Pt) / request.Pt;
  return ratio * ratio;
}

}  // namespace

SizeAnswer SmallestShell(const SizeSpec& plan) {
  const Diameters diameters(plan);
  // A short search runs in full, to find the diameter holding the most; a long one for a count beyond
  // reach is answered at once.
  constexpr size_t kLongSearch = 10000;
  if (diameters.size() > kLongSearch) {
    const size_t top = diameters.size() - 1;
    const LayoutRequest largest = diameters.Request(top);
    if (largest.Pt > 0 && static_cast<double>(plan.tubes) > MostTubes(largest)) {
      SizeAnswer answer;
      answer.beyondReach = true;
      answer.checked = 1;
      answer.largest = Choose(diameters.Text(top), largest, plan);
      return answer;
    }
  }
  std::vector<int> counts(diameters.size(), -1);
  std::atomic<bool> cancelled{false};
  const size_t first = ParallelFindFirst(diameters.size(), plan.threads, [&](size_t k) {
    // A cancelled search ends like a find at the next diameter, and its answer is dropped.
    if (plan.cancel != nullptr && plan.cancel->load()) {
      cancelled = true;
      return true;
    }
    const LayoutRequest request = diameters.Request(k);
    counts[k] = Count(request, plan).tubes;
    return counts[k] >= plan.tubes;
  });

  SizeAnswer answer;
  if (cancelled) {
    answer.cancelled = true;
  } else if (first < diameters.size()) {
    answer.checked = first + 1;
    answer.shell = Choose(diameters.Text(first), diameters.Request(first), plan);
  } else {
    answer.checked = diameters.size();
    const size_t most = static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    answer.largest = Choose(diameters.Text(most), diameters.Request(most), plan);
  }
  return answer;
}

}  // namespace ruvo::design
