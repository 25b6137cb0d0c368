// Searching the smallest shell.
#include "design/smallest_shell.h"

#include <algorithm>
#include <numeric>

#include "base/messages.h"
#include "base/user_error.h"
#include "design/parallel_for.h"
#include "design/shell_series.h"
#include "engine/layout.h"

namespace ruvo::design {
namespace {

ShellChoice Choose(const std::string& DsText, const LayoutRequest& request, CountMode mode) {
  const LayoutResult result = LayOutForCount(request, mode);
  return {DsText, request.Ds, result.tubeCount, BalanceOf(result)};
}

}  // namespace

SizeAnswer SmallestShell(const SizeSpec& plan) {
  const std::vector<std::string> texts = plan.series.empty() ? WholeMillimetres() : plan.series;
  if (texts.empty()) throw UserError(messages::kSeriesEmpty);
  std::vector<LayoutRequest> requests;
  for (const std::string& Ds : texts) {
    RequestTexts inputs = plan.inputs;
    inputs.Ds = Ds;
    requests.push_back(ReadRequest(inputs, plan.decimalSeparator));
    CountFrame(plan.mode, requests.back().Ds);  // refuses a diameter unfit for the exact count
  }
  std::vector<size_t> order(requests.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return requests[a].Ds < requests[b].Ds; });

  std::vector<int> counts(order.size(), -1);
  const size_t first = ParallelFindFirst(order.size(), plan.threads, [&](size_t k) {
    const LayoutRequest& request = requests[order[k]];
    counts[k] = LayOutForCount(request, plan.mode).tubeCount;
    return counts[k] >= plan.tubes;
  });

  SizeAnswer answer;
  if (first < order.size()) {
    answer.checked = first + 1;
    answer.shell = Choose(texts[order[first]], requests[order[first]], plan.mode);
  } else {
    answer.checked = order.size();
    const size_t most = static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    answer.largest = Choose(texts[order[most]], requests[order[most]], plan.mode);
  }
  return answer;
}

}  // namespace ruvo::design
