// Ranking the candidates of a request.
#include "design/best_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "design/parallel_for.h"
#include "engine/arrangement.h"
#include "engine/layout.h"

namespace ruvo::design {
namespace {

constexpr int kShiftPresses = 8;      // the window stops at +-0.08
constexpr double kShiftStep = 0.01;   // fraction of the limit radius per press

// Builds every combination, nested as axis, columns, turn, then offset. That gives up to 2 × 2 × 2
// × 17 = 136 requests, and 2 (the turn only) when nothing else is offered.
std::vector<LayoutRequest> Enumerate(const LayoutRequest& request) {
  const ArrangementInfo* info = FindArrangement(request.passCode);
  // An unknown pass code (no info) keeps the axis choice and the offset as given.
  std::vector<bool> axisChoices{request.centred};
  if (info != nullptr && info->axisChoiceOffered) axisChoices = {true, false};
  std::vector<bool> columnChoices{request.shiftColumns};
  if (AllowsColumnShift(request.passCode)) columnChoices = {false, true};
  std::vector<double> offsets{request.partitionOffset};
  if (info != nullptr && info->outerColumn != 0) offsets = ShiftOffsets();

  std::vector<LayoutRequest> requests;
  for (const bool centred : axisChoices) {
    for (const bool shifted : columnChoices) {
      for (const bool rotated : {false, true}) {
        for (const double offset : offsets) {
          LayoutRequest candidate = request;
          candidate.centred = centred;
          candidate.shiftColumns = shifted;
          candidate.rotated = rotated;
          candidate.partitionOffset = offset;
          requests.push_back(candidate);
        }
      }
    }
  }
  return requests;
}

}  // namespace

std::vector<double> ShiftOffsets() {
  std::vector<double> offsets;
  double down = 0;
  std::vector<double> below;
  // Each offset is a running sum of steps. The values below 0 are built downward and then
  // reversed, so the 17 offsets rise from -0.08 through 0 to 0.08.
  for (int k = 0; k < kShiftPresses; ++k) below.push_back(down -= kShiftStep);
  offsets.assign(below.rbegin(), below.rend());
  double up = 0;
  offsets.push_back(up);
  for (int k = 0; k < kShiftPresses; ++k) offsets.push_back(up += kShiftStep);
  return offsets;
}

std::vector<Candidate> RankCandidates(const LayoutRequest& request, int threads) {
  const std::vector<LayoutRequest> requests = Enumerate(request);
  std::vector<Candidate> candidates(requests.size());
  // Each call writes only its own slot, so the candidates keep enumeration order whatever the
  // thread count.
  ParallelFor(requests.size(), threads, [&](size_t i) {
    const LayoutResult result = LayoutTubes(requests[i], kDiagramFrame, LayoutDetail::CountsOnly);
    // The axis and column flags are taken from the result as laid out and stored beside the
    // request.
    candidates[i] = {requests[i], result.centred, result.shiftedColumns, result.tubeCount, BalanceOf(result)};
  });

  std::vector<size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Indices are sorted with std::stable_sort, so candidates equal on all three keys keep
  // enumeration order. They are then moved out in that order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Candidate& x = candidates[a];
    const Candidate& y = candidates[b];
    if (x.tubeCount != y.tubeCount) return x.tubeCount > y.tubeCount;
    if (x.balance.deviation != y.balance.deviation) return x.balance.deviation < y.balance.deviation;
    return std::fabs(x.request.partitionOffset) < std::fabs(y.request.partitionOffset);
  });
  std::vector<Candidate> ranked;
  ranked.reserve(order.size());
  for (const size_t i : order) ranked.push_back(std::move(candidates[i]));
  return ranked;
}

}  // namespace ruvo::design
