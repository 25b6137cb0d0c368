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
  const LayoutResult result = LayoutTubes(request, CountFrame(mode, request.Ds), LayoutDetail::CountsOnly);
  return {DsText, request.Ds, result.tubeCount, BalanceOf(result)};
}

}  // namespace

SizeAnswer SmallestShell(const SizeSpec& spec) {
  const std::vector<std::string> texts = spec.series.empty() ? WholeMillimetres() : spec.series;
  if (texts.empty()) throw UserError(messages::kSeriesEmpty);
  std::vector<LayoutRequest> requests;
  for (const std::string& Ds : texts) {
    RequestTexts inputs = spec.inputs;
    inputs.Ds = Ds;
    requests.push_back(ReadRequest(inputs, spec.decimalSeparator));
    CountFrame(spec.mode, requests.back().Ds);  // refuses a diameter unfit for the exact count
  }
  std::vector<size_t> order(requests.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return requests[a].Ds < requests[b].Ds; });

  std::vector<int> counts(order.size(), -1);
  const size_t first = ParallelFindFirst(order.size(), spec.threads, [&](size_t k) {
    const LayoutRequest& request = requests[order[k]];
    counts[k] = LayoutTubes(request, CountFrame(spec.mode, request.Ds), LayoutDetail::CountsOnly).tubeCount;
    return counts[k] >= spec.tubes;
  });

  SizeAnswer answer;
  if (first < order.size()) {
    answer.checked = first + 1;
    answer.shell = Choose(texts[order[first]], requests[order[first]], spec.mode);
  } else {
    answer.checked = order.size();
    const size_t most = static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    answer.largest = Choose(texts[order[most]], requests[order[most]], spec.mode);
  }
  return answer;
}

}  // namespace ruvo::design
