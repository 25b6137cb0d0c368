// GB/T 14689 sheets and GB/T 14690 scales.
#include "export/release_paper.h"

namespace ruvo {
namespace {

struct Size {
  const char* name;
  double shortSide;
  double longSide;
  double border;
};
constexpr Size kSizes[] = {{"A4", 210, 297, 10}, {"A3", 297, 420, 10}, {"A2", 420, 594, 10}, {"A1", 594, 841, 20}};

}  // namespace

std::optional<PaperSheet> PaperNamed(const std::string& name, bool landscape) {
  for (const Size& size : kSizes) {
    if (name == size.name) {
      return PaperSheet{size.name, landscape, landscape ? size.longSide : size.shortSide,
                        landscape ? size.shortSide : size.longSide, size.border};
    }
  }
  return std::nullopt;
}

double PreferredScaleAtLeast(double n) {
  if (!(n > 1)) return 1;
  double decade = 1;
  while (decade * 10 < n) decade *= 10;
  for (double step : {2.0, 5.0}) {
    if (decade * step >= n) return decade * step;
  }
  return decade * 10;
}

std::optional<PaperRequest> ReadPaperRequest(const std::string& text) {
  for (const Size& size : kSizes) {
    const std::string name = size.name;
    if (text == name) return PaperRequest{name, std::nullopt};
    if (text == name + "L" || text == name + "-landscape") return PaperRequest{name, true};
    if (text == name + "P" || text == name + "-portrait") return PaperRequest{name, false};
  }
  return std::nullopt;
}

}  // namespace ruvo
